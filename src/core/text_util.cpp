/*
 * Converts text between full and half width, keeps the device token, adapts layout values to tall
 * screens, swaps shaders, copies templates and wraps text in tags. Width conversion sends each
 * character through one ordered table, where the first matching entry decides the result. The
 * token is made on first request and then read back from cSettingBase until it is replaced. The
 * layout helpers share one screen ratio and change values only above 16:9. Template copies and
 * deep searches return an empty reference when there is nothing to give.
 */
#include "core/text_util.h"

#include "core/debug.h"
#include "core/platform.h"
#include "core/setting_base.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"

namespace Braxo::Common {
namespace {

std::u32string u32(std::string_view utf8) {
    return decodeUtf8(utf8);
}

}  // namespace

// Without an upper end the entry covers a single character, since large then equals small. The
// initialisers read small and castSmall, which works because both are declared before the members
// that copy them.
cConvList::cConvList(std::u32string s, std::u32string cs, std::u32string l, std::u32string cl)
    : small(std::move(s)),
      large(l.empty() ? small : std::move(l)),
      castSmall(std::move(cs)),
      castLarge(cl.empty() ? castSmall : std::move(cl)) {}

// Only first characters are compared. For a cast of two characters such as ｶﾞ, the test when
// widening therefore sees just ｶ.
bool cConvList::isContainRange(char32_t c, bool toFull) const {
    const std::u32string& low = toFull ? castSmall : small;
    const std::u32string& high = toFull ? castLarge : large;
    if (low.empty() || high.empty()) return false;
    return c >= low.front() && c <= high.front();
}

// Call it only for a character that isContainRange accepted in the same direction, since the
// offset is not checked here.
std::u32string cConvList::getStr(char32_t c, bool toFull) const {
    const bool single = small == large;
    // A single entry returns its whole counterpart, which may be longer than one character: ガ
    // gives the two characters ｶﾞ.
    if (single) return toFull ? small : castSmall;
    const std::u32string& from = toFull ? castSmall : small;
    const std::u32string& to = toFull ? small : castSmall;
    // Ranges keep the distance from their first character: Ｃ is 2 after Ａ, so it becomes 'A' + 2 =
    // 'C'.
    return std::u32string(1, static_cast<char32_t>(to.front() + (c - from.front())));
}

// The table is built once, on first use, and its order is part of its meaning because lookups stop
// at the first match. Plain kana must stay ahead of the voiced and half-voiced ones: all three can
// begin with the same half-width character, and with ガ first, a lone ｶ would widen to ガ instead of
// カ.
const std::vector<cConvList>& cStringConverter::ConvList() {
    static const std::vector<cConvList> table = [] {
        std::vector<cConvList> t;
        t.emplace_back(u32("Ａ"), u32("A"), u32("Ｚ"), u32("Z"));
        t.emplace_back(u32("ａ"), u32("a"), u32("ｚ"), u32("z"));
        t.emplace_back(u32("０"), u32("0"), u32("９"), u32("9"));
        const char* plainFull[] = {"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ",
                                   "ス", "セ", "ソ", "タ", "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ",
                                   "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ", "ム", "メ", "モ", "ヤ",
                                   "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ", "ン"};
        // Paired with the list above by index, so both must keep the same length and order; the
        // loop takes its count from the full-width list.
        const char* plainHalf[] = {"ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ", "ｻ", "ｼ",
                                   "ｽ", "ｾ", "ｿ", "ﾀ", "ﾁ", "ﾂ", "ﾃ", "ﾄ", "ﾅ", "ﾆ", "ﾇ", "ﾈ",
                                   "ﾉ", "ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ", "ﾏ", "ﾐ", "ﾑ", "ﾒ", "ﾓ", "ﾔ",
                                   "ﾕ", "ﾖ", "ﾗ", "ﾘ", "ﾙ", "ﾚ", "ﾛ", "ﾜ", "ｦ", "ﾝ"};
        for (size_t i = 0; i < std::size(plainFull); ++i)
            t.emplace_back(u32(plainFull[i]), u32(plainHalf[i]));
        const char* voicedFull[] = {"ヴ", "ガ", "ギ", "グ", "ゲ", "ゴ", "ザ", "ジ", "ズ", "ゼ", "ゾ",
                                    "ダ", "ヂ", "ヅ", "デ", "ド", "バ", "ビ", "ブ", "ベ", "ボ"};
        const char* voicedBase[] = {"ｳ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ", "ｻ", "ｼ", "ｽ", "ｾ", "ｿ",
                                    "ﾀ", "ﾁ", "ﾂ", "ﾃ", "ﾄ", "ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ"};
        // The half-width form is the base kana followed by a separate voicing mark, so one
        // character maps to two.
        for (size_t i = 0; i < std::size(voicedFull); ++i)
            t.emplace_back(u32(voicedFull[i]), u32(std::string(voicedBase[i]) + "ﾞ"));
        const char* halfVoicedFull[] = {"パ", "ピ", "プ", "ペ", "ポ"};
        const char* halfVoicedBase[] = {"ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ"};
        for (size_t i = 0; i < std::size(halfVoicedFull); ++i)
            t.emplace_back(u32(halfVoicedFull[i]), u32(std::string(halfVoicedBase[i]) + "ﾟ"));
        const char* smallFull[] = {"ァ", "ィ", "ゥ", "ェ", "ォ", "ャ", "ュ", "ョ"};
        const char* smallHalf[] = {"ｧ", "ｨ", "ｩ", "ｪ", "ｫ", "ｬ", "ｭ", "ｮ"};
        for (size_t i = 0; i < std::size(smallFull); ++i)
            t.emplace_back(u32(smallFull[i]), u32(smallHalf[i]));
        t.emplace_back(u32("ー"), u32("-"));
        return t;
    }();
    return table;
}

// A character with no entry, such as a kanji or a space, comes back unchanged.
std::u32string cStringConverter::getConvertChar(char32_t c, bool toFull) {
    for (const auto& entry : ConvList())
        if (entry.isContainRange(c, toFull)) return entry.getStr(c, toFull);
    return std::u32string(1, c);
}

namespace {

// Decodes first so that the table sees whole characters rather than UTF-8 bytes. The result can
// hold more characters than the input, as ガ narrows to two.
std::string convert(std::string_view text, bool toFull) {
    std::u32string out;
    for (char32_t c : decodeUtf8(text)) out += cStringConverter::getConvertChar(c, toFull);
    return encodeUtf8(out);
}

}  // namespace

std::string cStringConverter::ConvertToHalfWidth(std::string_view text) {
    return convert(text, false);
}

std::string cStringConverter::ConvertToFullWidth(std::string_view text) {
    return convert(text, true);
}

}  // namespace Braxo::Common

namespace Braxo::Sys {

bool Helper::HasUUIDToken() {
    return cSettingBase::hasKey(UUID_TOKEN);
}

// The new token is stored before it is returned, so the next call finds it and gives the same one.
std::string Helper::GetUUIDToken() {
    if (HasUUIDToken()) {
        cDebug::Log("<color=#00FFFF>[User Unique ID Token] >>>>>> </color>");
        return cSettingBase::getString(UUID_TOKEN, "");
    }
    std::string token = GenerateNewUUID();
    cDebug::Log(
        "<color=#00FFFF>[User Unique ID Token] No token exists! \nGenerating New Token : <<<<<< </color>");
    SetUUIDToken(token);
    return token;
}

void Helper::SetUUIDToken(std::string_view token) {
    cSettingBase::setString(UUID_TOKEN, token);
}

// Replaces the token whether or not one exists, and the old value is not kept.
void Helper::GenerateNewUUIDToken() {
    std::string key(UUID_TOKEN);
    cSettingBase::deleteKeys(std::span<const std::string>(&key, 1));
    SetUUIDToken(GenerateNewUUID());
}

// The generator is static, so it is seeded once and later calls continue its sequence. Seeding on
// each call could repeat a UUID within one clock tick.
std::string Helper::GenerateNewUUID() {
    // A version-4 UUID from the process's random source: 122 random bits, the version and variant
    // bits fixed.
    static Random source(
        static_cast<uint32_t>(DateTime::now().ticks() ^ reinterpret_cast<uintptr_t>(&source)));
    uint8_t bytes[16];
    for (auto& b : bytes) b = static_cast<uint8_t>(source.nextBits());
    // The upper half of byte 6 becomes 4, the version: 0xA7 turns into 0x47.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 become binary 10, the variant: 0xFF turns into 0xBF, so the digit
    // written is 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static const char* digits = "0123456789abcdef";
    std::string text = "Android-";
    for (int i = 0; i < 16; ++i) {
        // Dashes before these bytes give the usual groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Adds a fixed offset to Unix time, so the device's own time zone has no effect.
DateTime Helper::GetCSTNow() {
    return DateTime::fromUnixSeconds(std::time(nullptr)) + CST;
}

// Integer division drops the lower parts and the remainder drops the higher ones: 1002003001 gives
// category 1, map 2, stage 3 and difficulty 1. The category has no upper limit.
std::map<std::string, int64_t> Helper::MakeResultStageInfoDictionary(int64_t stageId) {
    // A stage id is category x 10^9 + map x 10^6 + stage x 1000 + difficulty.
    return {{"category", stageId / 1000000000},
            {"map", stageId / 1000000 % 1000},
            {"stage", stageId / 1000 % 1000},
            {"difficulty", stageId % 1000}};
}

// True for a narrow set of stages: 1002003001 passes, while 1002005001 fails on stage 5. A missing
// key counts as 0, which fails for category and difficulty but passes for map and stage.
bool Helper::ShouldSendRuvoSDKLog(const std::map<std::string, int64_t>& info) {
    auto at = [&info](const char* key) {
        auto found = info.find(key);
        return found == info.end() ? int64_t{0} : found->second;
    };
    return at("category") == 1 && at("map") <= 2 && at("stage") <= 4 && at("difficulty") == 1;
}

namespace {

constexpr float kTallest = 16.0f / 9.0f;

// Height over width, so a taller screen gives a larger number. Without graphics the 576 x 1024
// fallback is exactly 16:9, and a width of zero gives 0; the callers leave values unchanged in
// both cases.
float screenRatio() {
    Graphics* graphics = Graphics::current();
    const float width = graphics ? static_cast<float>(graphics->screenWidth()) : 576.0f;
    const float height = graphics ? static_cast<float>(graphics->screenHeight()) : 1024.0f;
    return width > 0 ? height / width : 0.0f;
}

}  // namespace

Rect Helper::ConvertRectOnWideScreen(Rect rect, std::string_view name) {
    const float r = screenRatio();
    if (r <= kTallest) return rect;
    const float c = kTallest / r;
    Rect out = rect;
    out.height = c * rect.height;
    out.y = 0.5f + c * (rect.y - 0.5f);
    cDebug::Log(format("Rect Name : {0}, Rect : (x:{1:0.00}, y:{2:0.00}, width:{3:0.00}, height:{4:0.00})",
                       name, out.x, out.y, out.width, out.height));
    return out;
}

// At ratio 2 a value of 90 becomes 90 * 1.778 / 2 = 80.
float Helper::GetRelativeValueOnWideScreen(float value) {
    const float r = screenRatio();
    return r > kTallest ? value * kTallest / r : value;
}

Vector3 Helper::GetRelativeVector3OnWideScreen(Vector3 value) {
    return {GetRelativeValueOnWideScreen(value.x), GetRelativeValueOnWideScreen(value.y),
            GetRelativeValueOnWideScreen(value.z)};
}

Ref<Shader> Helper::InterceptAndAttachResourceShader(const Ref<Shader>& shader) {
    auto* given = shader.get();
    if (!given) return shader;
    Ref<Shader> own = Shader::find(given->name());
    return own ? own : shader;
}

// Changes the material in place, so everything that shares it draws with the new shader. The
// returned reference is the argument itself and lives no longer than that.
const Ref<Material>& Helper::InterceptMaterialAndAttachResourceShader(const Ref<Material>& material) {
    if (auto* m = material.get()) {
        Ref<Shader> own = InterceptAndAttachResourceShader(m->shader());
        // The shader is set only when the lookup found a different object.
        if (own.get() != m->shader().get()) m->setShader(own);
    }
    return material;
}

const std::vector<Ref<Material>>& Helper::InterceptMaterialArrayAndAttachResourceShader(
    const std::vector<Ref<Material>>& materials) {
    for (const auto& material : materials) InterceptMaterialAndAttachResourceShader(material);
    return materials;
}

Ref<GameObject> cPrefabUtil::Create(const GameObject* prefab, GameObject* parent, bool active) {
    if (!prefab) {
        cDebug::LogError("prefab must not be null");
        return {};
    }
    // A parent is optional; without one the copy is made with no parent transform.
    Ref<GameObject> made = instantiate(*prefab, parent ? &parent->transform() : nullptr, false);
    if (!made) return {};
    made->setName(prefab->name());
    made->setActive(active);
    return made;
}

// A missing template and a missing asset store both end as a null prefab. The other overload then
// returns none, after a second error line; the one here adds the path.
Ref<GameObject> cPrefabUtil::Create(std::string_view resourcePath, GameObject* parent, bool active) {
    Ref<GameObject> prefab;
    if (AssetStore::exists()) prefab = AssetStore::current().loadBuiltIn<GameObject>(resourcePath);
    if (!prefab) cDebug::LogError(format("prefab({0}) is null", resourcePath));
    return Create(prefab.get(), parent, active);
}

Ref<GameObject> sFindDeep::FindDeep(GameObject& object, std::string_view name, bool includeInactive) {
    // Leaving here skips the whole subtree, which loses nothing: children of an inactive object
    // are not active in the hierarchy either.
    if (!includeInactive && !object.activeInHierarchy()) return {};
    if (object.name() == name) return Ref<GameObject>(&object);
    Transform& t = object.transform();
    // Each child's subtree is searched to its end before the next sibling, so among equal names a
    // deep match under the first child wins over a direct second child.
    for (size_t i = 0; i < t.childCount(); ++i)
        if (auto found = FindDeep(t.child(i).gameObject(), name, includeInactive)) return found;
    return {};
}

}  // namespace Braxo::Sys

namespace Braxo::Extension {

// The text goes in unescaped, so tags already inside it still work and the wrappers can be nested.
std::string cStringExtension::_color(std::string_view text, std::string_view colour) {
    return format("<color={0}>{1}</color>", colour, text);
}

std::string cStringExtension::Size(std::string_view text, int size) {
    return format("<size={0}>{1}</size>", size, text);
}

std::string cStringExtension::Bold(std::string_view text) {
    return format("<b>{0}</b>", text);
}

std::string cStringExtension::Italic(std::string_view text) {
    return format("<i>{0}</i>", text);
}

}  // namespace Braxo::Extension

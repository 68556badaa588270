// Character widths, the device token, stage-id dictionaries and deep searches.
#include "core/text_util.h"
#include "core/misc.h"
#include "core_fixture.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;
using Common::cStringConverter;

// Exercises the static text, token, search, shader and font helpers, comparing returned text by
// value and returned objects by identity. Token creation and the font callback also leave log
// lines, which the tests read from the fixture's captured text. The token is kept in the
// preference store, so asking whether one exists must come before the call that makes it.
class TextUtil : public CoreTest {};

TEST_F(TextUtil, WidthConversionFollowsTheTableInOrder) {
    // A voiced kana becomes two characters, the letter and its mark, and the long-vowel sign
    // becomes a plain hyphen.
    EXPECT_EQ(cStringConverter::ConvertToHalfWidth("Ａｂ９ヴー"), "Ab9ｳﾞ-");
    EXPECT_EQ(cStringConverter::ConvertToHalfWidth("ガパ"), "ｶﾞﾊﾟ");
    // The way back does not restore the pair: the single letter is replaced before the pair is
    // looked for, and the mark stays behind at half width. Reordering the table would change this
    // result.
    EXPECT_EQ(cStringConverter::ConvertToFullWidth("ｶﾞA"), "カﾞＡ");
    // Characters without an entry in the table pass through unchanged.
    EXPECT_EQ(cStringConverter::ConvertToHalfWidth("漢字 ひらがな"), "漢字 ひらがな");
    EXPECT_EQ(cStringConverter::ConvList().size(), 84u);
}

TEST_F(TextUtil, TheDeviceTokenIsMadeOnceAndNeverLogged) {
    EXPECT_FALSE(Helper::HasUUIDToken());
    const std::string token = Helper::GetUUIDToken();
    EXPECT_TRUE(token.starts_with("Android-"));
    // "Android-" has 8 characters and the textual form of a UUID has 36.
    EXPECT_EQ(token.size(), 8u + 36u);
    // The groups of a UUID have 8, 4, 4, 4 and 12 digits, so the version digit stands at 8 + 1 + 4
    // + 1 = 14 within it.
    EXPECT_EQ(token[8 + 14], '4');  // version 4
    EXPECT_EQ(Helper::GetUUIDToken(), token);
    EXPECT_EQ(prefs->getString("UUID_Token"), token);
    EXPECT_TRUE(logs.contains("[User Unique ID Token] No token exists!"));
    EXPECT_TRUE(logs.contains("[User Unique ID Token] >>>>>>"));
    // Searches for the UUID part alone, so a line that left out the prefix would be caught too.
    EXPECT_FALSE(logs.contains(token.substr(8)));
    Helper::GenerateNewUUIDToken();
    EXPECT_NE(Helper::GetUUIDToken(), token);
}

TEST_F(TextUtil, StageDictionaryAndTheFirstStagesLog) {
    auto info = Helper::MakeResultStageInfoDictionary(1001001001);
    EXPECT_EQ(info["category"], 1);
    EXPECT_EQ(info["map"], 1);
    EXPECT_EQ(info["stage"], 1);
    EXPECT_EQ(info["difficulty"], 1);
    EXPECT_TRUE(Helper::ShouldSendRuvoSDKLog(info));
    // Read in groups of three digits from the right, each id differs from 1001001001 in exactly
    // one group: 003, 005 or 002. One difference is enough to send no log.
    for (int64_t id : {1003001001LL, 1001005001LL, 1001001002LL})
        EXPECT_FALSE(Helper::ShouldSendRuvoSDKLog(Helper::MakeResultStageInfoDictionary(id))) << id;
}

TEST_F(TextUtil, FindDeepIsDepthFirstAndSeesHiddenObjectsOnlyWhenAsked) {
    auto root = GameObject::create("Root");
    auto a = GameObject::create("A", &root->transform());
    auto deep = GameObject::create("Target", &a->transform());
    auto later = GameObject::create("Target", &root->transform());
    // The deeper object wins although the other is a direct child of the root: the branch of the
    // first child is searched to its end before the next child is tried.
    EXPECT_EQ(sFindDeep::FindDeep(*root, "Target", false), deep);
    // Hiding the parent hides the target below it, which was not switched off itself, so the
    // search moves on to the second one.
    a->setActive(false);
    EXPECT_EQ(sFindDeep::FindDeep(*root, "Target", false), later);
    EXPECT_EQ(sFindDeep::FindDeep(*root, "Target", true), deep);
    // From a component: the search starts at its object.
    auto label = root->addComponent<Text>();
    EXPECT_EQ(cComponentExtensions::FindDeep(*label, "Target", false), later);
    EXPECT_EQ(cComponentExtensions::FindDeep(*label, "Target", true), deep);
}

// Materials that came with content take the application's own shader of the same name; a shader
// the application does not have is kept.
TEST_F(TextUtil, ContentMaterialsTakeTheApplicationsShaderOfTheSameName) {
    const Ref<Shader> own = Shader::find("Braxo/Unlit");
    ASSERT_TRUE(own);
    // A separate object with the same name as the application's shader. The checks therefore
    // compare pointers, since names could not tell the two apart.
    auto foreign = makeObject<Shader>();
    foreign->setName("Braxo/Unlit");
    auto unknown = makeObject<Shader>();
    unknown->setName("Vendor/Special");
    EXPECT_EQ(Helper::InterceptAndAttachResourceShader(Ref<Shader>(foreign)).get(), own.get());
    EXPECT_EQ(Helper::InterceptAndAttachResourceShader(Ref<Shader>(unknown)).get(), unknown.get());
    // A null reference gives null back; the array version below likewise has to get past its empty
    // last entry.
    EXPECT_FALSE(Helper::InterceptAndAttachResourceShader(Ref<Shader>()));

    auto first = Material::create(Ref<Shader>(foreign));
    auto second = Material::create(Ref<Shader>(unknown));
    const std::vector<Ref<Material>> materials{Ref<Material>(first), Ref<Material>(second), Ref<Material>()};
    Helper::InterceptMaterialArrayAndAttachResourceShader(materials);
    EXPECT_EQ(first->shader().get(), own.get());
    EXPECT_EQ(second->shader().get(), unknown.get());
}

// When the glyph texture is made again, every text in that font is told, and the count is logged.
TEST_F(TextUtil, ARebuiltFontTextureReachesEveryTextInThatFont) {
    const Ref<Font> mono = Font::find("Noto Sans Mono");
    ASSERT_TRUE(mono);
    cFontTextureRebuildCallback::setCallback();
    cFontTextureRebuildCallback::setCallback();  // once is enough: a second call adds nothing
    for (const char* name : {"A", "B", "C"}) {
        auto text = GameObject::create(name)->addComponent<Text>();
        text->setFont(mono);
    }
    // This text is not given the font, so the count below must stay at 3 and not reach 4.
    GameObject::create("Other")->addComponent<Text>();
    Font::notifyTextureRebuilt();
    const std::string& text = logs.text();
    const size_t first = text.find("info: 3 texts changed");
    ASSERT_NE(first, std::string::npos);
    // Searches again just behind the first hit. A callback registered twice would have written the
    // line a second time.
    EXPECT_EQ(text.find("info: 3 texts changed", first + 1), std::string::npos) << "told once";
}

TEST_F(TextUtil, RichTextWrappers) {
    EXPECT_EQ(Extension::cStringExtension::Size("abc", 12), "<size=12>abc</size>");
    using X = Extension::cStringExtension;
    // Pairs of the text made and the text expected. Braces and spaces in the content go through
    // unchanged, as the bold and italic rows show.
    const std::pair<std::string, std::string> cases[] = {
        {X::Red("x"), "<color=red>x</color>"},
        {X::Blue("x"), "<color=blue>x</color>"},
        {X::Magenta("x"), "<color=magenta>x</color>"},
        {X::Green("x"), "<color=green>x</color>"},
        {X::Syan("x"), "<color=syan>x</color>"},
        {X::Yellow("x"), "<color=yellow>x</color>"},
        {X::Color("x", "#ff8800"), "<color=#ff8800>x</color>"},
        {X::Bold("{0}"), "<b>{0}</b>"},
        {X::Italic("a b"), "<i>a b</i>"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

}  // namespace
}  // namespace Braxo::Testing

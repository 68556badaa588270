/*
 * Shows a passive skill's icon, or a pair of icons, with its state text, as the localized
 * "PassiveSkillIconState" entries direct. Set reads those texts, takes the skill's own icon number
 * from IconId, and fills the images through psiPut. Its result tells whether the parent is shown.
 */
#include "screens/units/party_skill_icon.h"

#include <string>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/reflect/enum.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"

namespace Braxo::UI {

namespace {

// Gives null for an index past the list as well as for an empty reference, and psiPut accepts that
// null.
Picture* psiAt(const std::vector<Ref<Picture>>& images, size_t i) {
    return i < images.size() ? images[i].get() : nullptr;
}

void psiPut(Picture* image, int id) {
    if (!image) return;
    image->setSprite(Common::cPassiveSkillIcon::GetSprite(id));
    image->setMaterial(Common::cPassiveSkillIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
}

// The last enum value IconId searches; a plain skill numbered above it would not be found.
constexpr int PassiveSkillLast = 184;

}  // namespace

// A skill with a '2' in its name past the first character borrows the icon of the skill named the
// same without it, so a name like "Abc2" is looked up as "Abc". Other skills use their own number,
// and no match gives nullopt.
std::optional<int> cPartySkillIcon::IconId(int skill) {
    const std::string name = enumName(static_cast<GM::ePassiveSkill>(skill));
    const size_t two = name.find('2', 1);
    if (two == std::string::npos) return skill;
    std::string stripped;
    for (char c : name)
        if (c != '2') stripped += c;
    for (int v = 1; v <= PassiveSkillLast; ++v)
        if (enumName(static_cast<GM::ePassiveSkill>(v)) == stripped) return v;
    return std::nullopt;
}

bool cPartySkillIcon::Set(const std::vector<Ref<Picture>>& images, const Ref<GameObject>& parent, int s) {
    const std::string stateKey = format("PassiveSkillIconState_{0:D4}", s);
    const std::string state = GM::cLocalize::Get(stateKey);
    // A text equal to its key is taken as a missing entry, and hides the icon just as the "Hide"
    // text does. Skill 7 reads "PassiveSkillIconState_0007".
    const bool shown = !(state == GM::cLocalize::Get("PassiveSkillIconState_Hide") || state == stateKey);
    if (shown) {
        const std::optional<int> icon = IconId(s);
        const std::string secondKey = format("PassiveSkillIconState_{0:D4}_1", s);
        const std::string second = GM::cLocalize::Get(secondKey);
        Picture* second_image = psiAt(images, 1);
        GameObject* secondParent = second_image && second_image->transform().parent()
                                       ? &second_image->transform().parent()->gameObject()
                                       : nullptr;
        // Without a "_1" entry the skill's icon takes the first image and the second image's
        // parent is hidden. With one, the skill's icon moves to the second image and the entry
        // decides the first.
        if (second == secondKey) {
            if (icon) psiPut(psiAt(images, 0), *icon);
            if (secondParent) secondParent->setActive(false);
        } else {
            if (icon) psiPut(second_image, *icon);
            constexpr std::string_view Prefix = "Icon_PassiveSkill";
            if (const size_t p = second.find(Prefix); p != std::string::npos) {
                int id = 0;
                try {
                    // "Icon_PassiveSkill0012" gives 12. std::stoi throws when no digits follow or
                    // the number is too large, and the id is then 0.
                    id = std::stoi(second.substr(p + Prefix.size()));
                } catch (...) {
                    id = 0;
                }
                psiPut(psiAt(images, 0), id);
            } else {
                // Text without the prefix is used as a sprite name in the UI atlas.
                if (auto* first = psiAt(images, 0)) Common::cIconManager::PutUIAtlasSprite(first, second);
            }
            if (secondParent) secondParent->setActive(true);
        }
        if (auto* p = parent.get())
            if (auto texts = p->getComponentsInChildren<Text>(true); !texts.empty())
                texts.front()->setText(state);
    }
    if (auto* p = parent.get()) p->setActive(shown);
    return shown;
}

}  // namespace Braxo::UI

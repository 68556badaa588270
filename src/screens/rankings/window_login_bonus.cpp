/*
 * Plays the login bonus as one long routine, Execute, which starts the downloads, opens the window
 * and walks the bonuses by priority. For one that has a type it awaits Init, which builds the
 * stamped day cells and the mascot, then the talking steps First, Today and Next; Bye and Term end
 * the run. The steps share m_Priority, m_Already and m_IndexToday, so Init has to come before
 * Today and Today before Next. Today and Next open the balloon through ShowWindow and then fill it
 * with setZuzeItem.
 */
#include "screens/rankings/window_login_bonus.h"

#include <algorithm>
#include <memory>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/view_base.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "screens/title_home/home_manager.h"
#include "story/story_atlases.h"
#include "story/zuze_controller.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eItemCategory;
using GM::eLoginBonusType;
using Story::cZuzeAtlas;
using Story::mbZuzeController;

Ref<mbWindow_LoginBonus> mbWindow_LoginBonus::m_Instance;

namespace {

using ScreenKit::show;
using ScreenKit::showObjectOf;

struct Reward {
    eItemCategory category;
    int64_t id;
    int64_t count;
    GM::eRarity rarity;
};

// Gives five entries whatever the day holds, with category None marking a column without a reward.
// Callers rely on this when they read list[0] without a size check.
std::vector<Reward> rewards(const Network::cLoginBonusItem& r) {
    return {{r.item_category_01, r.item_id_01, r.item_value_01, r.rarity_01},
            {r.item_category_02, r.item_id_02, r.item_value_02, r.rarity_02},
            {r.item_category_03, r.item_id_03, r.item_value_03, r.rarity_03},
            {r.item_category_04, r.item_id_04, r.item_value_04, r.rarity_04},
            {r.item_category_05, r.item_id_05, r.item_value_05, r.rarity_05}};
}

// Execute repeats this after many of its waits, so the button goes off again even if something
// turned it on while the routine was suspended.
void disableBack() {
    Sys::mbBackButtonManager::enableBackButton(false);
}

// The rewards' material items draw icons of their own, each in a bundle: asks for those not yet
// in, and tells whether all are.
bool bonusIconsIn() {
    auto model = cHomeManager::instance();
    bool in = true;
    // The request stands left of && so that it runs for each reward even after one was found
    // missing; the other way round, the first missing icon would keep the later ones from being
    // asked for. Execute polls this until it returns true.
    for (int p = 1; p <= model->MaxBonuxPriority(); ++p)
        for (const Network::cLoginBonusItem& day : model->getBonusItem(p))
            for (const Reward& reward : rewards(day))
                in = Common::cIconManager::RequestMaterialItemIcon(reward.category, reward.id) && in;
    return in;
}

}  // namespace

// ---- day cell

void mbUI_LoginBonusItem::describe(Type<mbUI_LoginBonusItem>& type) {
    type.field("Images", &mbUI_LoginBonusItem::Images);
    type.field("ImagesSamrai", &mbUI_LoginBonusItem::ImagesSamrai);
    type.link("Mask", &mbUI_LoginBonusItem::Mask);
    type.link("StampParent", &mbUI_LoginBonusItem::StampParent);
    type.link("Day", &mbUI_LoginBonusItem::Day);
}

void mbUI_LoginBonusItem::onStart() {
    // Blanks the authored pictures of a cell that has no items yet; one already filled through
    // setItems is left as drawn.
    if (!m_items) redraw();
}

void mbUI_LoginBonusItem::setItems(std::optional<Network::cLoginBonusItem> items) {
    m_items = std::move(items);
    redraw();
}

void mbUI_LoginBonusItem::redraw() {
    for (auto& image : Images) showObjectOf(image, false);
    for (auto& image : ImagesSamrai) showObjectOf(image, false);
    show(Mask, false);
    if (!m_items) return;
    if (auto* day = Day.get()) day->setText(format(cLocalize::Get("BonusDay"), m_items->login_index));
    auto list = rewards(*m_items);
    // A slate in first place takes the whole cell: it is drawn from three pictures and the day's
    // other rewards are not shown. With fewer than three pictures linked it goes through the loop
    // below like other rewards.
    if (list[0].category == eItemCategory::Slate && ImagesSamrai.size() >= 3) {
        for (auto& image : ImagesSamrai) showObjectOf(image, true);
        Common::cSlateIcon::SetSlateIcons(list[0].id, list[0].rarity, ImagesSamrai[0].get(),
                                          ImagesSamrai[1].get(), ImagesSamrai[2].get());
        return;
    }
    size_t next = 0;
    for (const Reward& reward : list) {
        // The first None ends the walk, so a reward placed after an empty column is not drawn in
        // the cell.
        if (reward.category == eItemCategory::None) break;
        if (next >= Images.size()) break;
        Picture* image = Images[next].get();
        if (image) {
            image->gameObject().setActive(true);
            if (reward.category == eItemCategory::Slate) {
                // The unit id stands above the last three digits of the slate id: 12003 gives 12.
                int id = static_cast<int>(reward.id / 1000);
                image->setMaterial(Common::cUnitIcon::GetMaterial(id));
                image->setSprite(Common::cUnitIcon::GetSprite(id));
            } else {
                image->setSprite(Common::cItemIcon::GetSprite(reward.category, reward.id));
            }
        }
        ++next;
        if (next >= 2) show(Mask, true);
    }
}

// ---- banner

void mbUI_BonusBanner::describe(Type<mbUI_BonusBanner>& type) {
    type.link("BannerImage", &mbUI_BonusBanner::BannerImage);
}

// Hides the old picture at once and leaves the new one to a routine, started if the banner is
// active in the hierarchy. An id of 0 just hides the banner, which UIReset uses.
void mbUI_BonusBanner::setID(int id) {
    m_BonusNameID = id;
    showObjectOf(BannerImage, false);
    if (id != 0 && gameObject().activeInHierarchy()) startRoutine(waitAtlas());
}

Routine mbUI_BonusBanner::waitAtlas() {
    while (!Common::cBonusBanner::IsDownloaded()) co_await nextFrame();
    // The id is read again after the wait, so a setID(0) in the meantime keeps the banner hidden
    // and a newer id wins over the one that started the routine.
    if (auto* image = BannerImage.get(); image && m_BonusNameID != 0) {
        image->setSprite(Common::cBonusBanner::GetBannerSprite(m_BonusNameID));
        image->setMaterial(Common::cBonusBanner::GetBannerMaterial(m_BonusNameID));
        image->gameObject().setActive(true);
    }
}

// ---- the sequence

void mbWindow_LoginBonus::describe(Type<mbWindow_LoginBonus>& type) {
    type.link("m_Title", &mbWindow_LoginBonus::m_Title);
    type.link("m_TitleParent", &mbWindow_LoginBonus::m_TitleParent);
    type.link("m_Stamp", &mbWindow_LoginBonus::m_Stamp).required();
    type.link("m_Icon", &mbWindow_LoginBonus::m_Icon).required();
    type.field("m_TableIcon", &mbWindow_LoginBonus::m_TableIcon);
    type.link("ZuZeBase", &mbWindow_LoginBonus::ZuZeBase);
    type.link("ZuZeSrc", &mbWindow_LoginBonus::ZuZeSrc);
    type.field("ZuZeItemObj", &mbWindow_LoginBonus::ZuZeItemObj);
    type.field("ZuZeItem", &mbWindow_LoginBonus::ZuZeItem);
    type.field("ZuZeItemUnitIcon", &mbWindow_LoginBonus::ZuZeItemUnitIcon);
    type.field("ZuZeSlateItemIcon", &mbWindow_LoginBonus::ZuZeSlateItemIcon);
    type.link("ZuZeComment", &mbWindow_LoginBonus::ZuZeComment);
    type.link("ZuZeItemName", &mbWindow_LoginBonus::ZuZeItemName);
    type.link("ZuZeItemCount", &mbWindow_LoginBonus::ZuZeItemCount);
    type.link("ZuZeComment2", &mbWindow_LoginBonus::ZuZeComment2);
    type.link("BalloonBase", &mbWindow_LoginBonus::BalloonBase);
    type.link("BalloonModel", &mbWindow_LoginBonus::BalloonModel);
    type.field("BalloonPosition", &mbWindow_LoginBonus::BalloonPosition);
    type.field("BalloonScale", &mbWindow_LoginBonus::BalloonScale);
    type.field("Contents", &mbWindow_LoginBonus::Contents);
    type.link("m_TitleBanner", &mbWindow_LoginBonus::m_TitleBanner);
    type.link("m_WinDirection", &mbWindow_LoginBonus::m_WinDirection);
    type.field("IsFirst", &mbWindow_LoginBonus::IsFirst);
}

// Splits the days over two rows, the first never the longer: 5 stay in one row, 6 give 3 and 3, 7
// give 3 and 4, 9 give 4 and 5. From 10 up the total itself comes back, so Init puts everything in
// the first row.
int mbWindow_LoginBonus::firstRowCells(int total) {
    static const int table[] = {1, 2, 3, 4, 5, 3, 3, 4, 4};
    if (total >= 10 || total < 1) return total;
    return table[total - 1];
}

std::vector<Network::cLoginBonusItem> mbWindow_LoginBonus::days(int priority) {
    return cHomeManager::instance()->getBonusItem(priority);
}

Routine mbWindow_LoginBonus::Execute(Ref<mbView_Base> parent) {
    auto model = cHomeManager::instance();
    if (model->BonusState() != cHomeManager::eBonusState::Received) co_return;
    disableBack();
    Sys::cDebug::Log("ログボゲット.");
    // The downloads start together and are waited for afterwards. The banner, the mascot's atlas
    // and the reward icons must be in before the window opens; the voice lines are waited for at
    // the end of Init.
    Common::cBonusBanner::Download();
    cZuzeAtlas::Download();
    Common::cAccessoryIcon::Download();
    Common::cMaterialIcon::Download();
    Common::cUnitIcon::Download();
    Sys::cVoice::PreloadZuze({1, 2, 3});
    while (!cZuzeAtlas::IsDownloaded()) co_await nextFrame();
    while (!Common::cBonusBanner::IsDownloaded()) co_await nextFrame();
    co_await until([] { return bonusIconsIn(); });

    auto* view = parent.get();
    if (view) view->OpenWin(WINDOW_BONUS, {});
    m_Instance = {};
    if (view)
        if (auto found = view->gameObject().getComponentInChildren<mbWindow_LoginBonus>(true))
            m_Instance = found;
    // Ends the run with the banners unloaded and the back button on again, since no later step
    // will do it.
    if (!m_Instance) {
        Sys::cDebug::LogError("window_loginbonus not found!!!!");
        Common::cBonusBanner::Unload();
        Sys::mbBackButtonManager::enableBackButton(true);
        co_return;
    }
    Ref<mbWindow_LoginBonus> win = m_Instance;

    // Turns false after the first bonus actually played, not after priority 1. If priority 1 has
    // type None, priority 2 still gets the short opening, and priority 3 the longer one that
    // begins with First.
    bool first = true;
    for (int p = 1; p <= model->MaxBonuxPriority() && win; ++p) {
        eLoginBonusType type = model->getBonusType(p);
        if (type == eLoginBonusType::None) continue;
        if (type == eLoginBonusType::Campaign) Sys::cDebug::Log("campaign logbo");
        win->UIReset();
        if (first) {
            win->ZuZeShow(false);
            co_await win->HideWindow();
        } else {
            co_await win->Term();
            disableBack();
            win->ZuZeShow(false);
            co_await win->HideWindow();
        }
        co_await win->Init(p);
        disableBack();
        if (first) {
            co_await win->Today();
            co_await seconds(0.5f);
            disableBack();
            co_await mbZuzeController::WaitTap(0);
            disableBack();
            first = false;
            co_await win->Next();
        } else {
            // A later bonus says its own line and waits for a tap before today's reward. Next
            // waits for its own tap, which is why none follows it here.
            co_await win->First();
            co_await seconds(0.5f);
            disableBack();
            co_await mbZuzeController::WaitTap(0);
            disableBack();
            co_await win->Today();
            co_await mbZuzeController::WaitTap(0);
            disableBack();
            co_await win->Next();
        }
    }
    if (!win) co_return;
    co_await win->Bye();
    co_await win->Term();
    auto* windows = mbWindowController::instance();
    if (windows) windows->setWindowObj(win->object());
    // The flag is shared with the callback, so it still exists if the callback runs after this
    // routine is gone. The loop below also stops if the window is destroyed before the callback
    // comes.
    auto closed = std::make_shared<bool>(false);
    win->Return([closed] { *closed = true; });
    while (win && !*closed) co_await nextFrame();
    if (win) destroy(win->object());
    m_Instance = {};
    Common::cBonusBanner::Unload();
    Sys::mbBackButtonManager::enableBackButton(true);
}

void mbWindow_LoginBonus::UIReset() {
    // Called before IsFirst is cleared: while the flag is set ShowWinImage does nothing, so the
    // closing transition is skipped that time. Swapping the two lines would play it.
    ShowWinImage(false, false);
    IsFirst = false;
    if (auto* t = m_Title.get()) t->setText("");
    if (auto* banner = m_TitleBanner.get()) banner->setID(0);
}

void mbWindow_LoginBonus::ShowWinImage(bool show, bool) {
    if (!IsFirst && m_WinDirection) startRoutine(coShowWinImage(show));
}

Routine mbWindow_LoginBonus::coShowWinImage(bool show) {
    auto* direction = m_WinDirection.get();
    if (!direction) co_return;
    direction->gameObject().setActive(true);
    direction->startDirection(show, !show, true);
    while (m_WinDirection && m_WinDirection->isRunDirection()) co_await nextFrame();
}

Routine mbWindow_LoginBonus::Init(int priority) {
    auto model = cHomeManager::instance();
    if (!m_TitleBanner) m_TitleBanner = gameObject().getComponentInChildren<mbUI_BonusBanner>(true);
    m_Priority = priority;
    if (auto* banner = m_TitleBanner.get()) banner->setID(model->getBonusTitleID(priority));
    if (auto* t = m_Title.get()) t->setText(model->getBonusTitle(priority));
    // Counts the days received, today included, so today's record is at m_Already - 1 and the next
    // one at m_Already.
    m_Already = model->getBonusCurrentCount(priority);
    m_Total = model->getBonusCount(priority) - model->getBonusNextCount(priority);

    for (auto& row : m_TableIcon) {
        if (!row) continue;
        for (Transform* child : row->transform().children())
            if (!m_TitleParent || &child->gameObject() != m_TitleParent.get())
                destroy(Ref<GameObject>(&child->gameObject()));
    }
    int firstRow = firstRowCells(m_Total);
    std::vector<Network::cLoginBonusItem> records = days(priority);
    // The cells and stamps held here hung under the rows just emptied, so the references are
    // dropped without destroying them again.
    m_Days.clear();
    m_Icons.clear();
    m_Stamps.clear();
    // With 7 days and 3 received, cells 0 to 2 go in row 0 and cells 3 to 6 in row 1, and the
    // first three get a stamp. The loop is bounded by the records as well, since there may be
    // fewer of them than m_Total.
    for (int i = 0; i < m_Total && i < static_cast<int>(records.size()); ++i) {
        size_t rowIndex = i < firstRow ? 0 : 1;
        if (rowIndex >= m_TableIcon.size() || !m_TableIcon[rowIndex]) continue;
        Ref<GameObject> cell = instantiate(*m_Icon, &m_TableIcon[rowIndex]->transform(), false);
        cell->setActive(true);
        m_Icons.push_back(cell);
        auto item = cell->getComponent<mbUI_LoginBonusItem>();
        if (item) item->setItems(records[static_cast<size_t>(i)]);
        GameObject* parent = item ? item->Stamp() : nullptr;
        if (i < m_Already) {
            Ref<GameObject> stamp =
                instantiate(*m_Stamp, parent ? &parent->transform() : &cell->transform(), false);
            stamp->transform().setLocalPosition({0, 0, 0});
            stamp->setActive(true);
            m_Stamps.push_back(stamp);
        } else {
            Ref<GameObject> empty =
                GameObject::create("Empty", parent ? &parent->transform() : &cell->transform());
            empty->addComponent<RectTransform>();
            m_Days.push_back(empty);
        }
    }
    co_await nextFixedStep();
    ShowWinImage(true, false);
    // The last stamp is today's: it waits a second and gets Push, while the earlier ones get
    // Already at once. With three stamps, 0 and 1 are set straight away and 2 a second later. The
    // opposite trigger is reset so that a stamp does not act on both.
    for (size_t i = 0; i < m_Stamps.size(); ++i) {
        auto anim = m_Stamps[i] ? m_Stamps[i]->getComponent<Animator>() : Ref<Animator>();
        if (i + 1 == m_Stamps.size()) {
            co_await seconds(1);
            if (anim) {
                anim->setTrigger("Push");
                anim->resetTrigger("Already");
            }
        } else if (anim) {
            anim->resetTrigger("Push");
            anim->setTrigger("Already");
        }
    }
    // The balloon is made before the mascot because Create takes it. The pair from the previous
    // bonus is destroyed first, or they would pile up.
    if (m_BalloonInstance) destroy(m_BalloonInstance);
    if (BalloonModel) m_BalloonInstance = instantiate(*BalloonModel);
    if (m_Zuze) destroy(m_Zuze->object());
    m_Zuze = mbZuzeController::Create(ZuZeSrc, true, m_BalloonInstance);
    if (m_Zuze) {
        if (ZuZeBase) m_Zuze->transform().setParent(&ZuZeBase->transform(), false);
        m_Zuze->gameObject().setActive(false);
    }
    if (m_BalloonInstance) {
        if (BalloonBase) m_BalloonInstance->transform().setParent(&BalloonBase->transform(), false);
        m_BalloonInstance->setActive(true);
    }
    setBalloonSize(1);
    for (auto& content : Contents) show(content, false);
    // The mascot's lines asked for at the start; one whose download failed is not waited for.
    co_await until([] { return Sys::cVoice::IsDonePreload(); });
}

Routine mbWindow_LoginBonus::First() {
    ZuZeShow(true);
    ZuZeTalk2(cHomeManager::instance()->getBonusAppend(m_Priority));
    co_await ShowWindow();
    // Has to follow ShowWindow, which switches on everything in Contents and could bring the
    // reward slots back.
    hideRewards();
}

Routine mbWindow_LoginBonus::Today() {
    ZuZeShow(true);
    ZuZeTalk(cLocalize::Get("BonusCommentToday"));
    Sys::cVoice::PlayZuze(1);
    co_await ShowWindow();
    std::vector<Network::cLoginBonusItem> records = days(m_Priority);
    if (m_Already >= 1 && m_Already - 1 < static_cast<int>(records.size())) {
        const auto& today = records[static_cast<size_t>(m_Already - 1)];
        setZuzeItem(today);
        // Next measures the distance to the coming reward from this index.
        m_IndexToday = today.login_index;
    }
    co_await nextFrame();
}

Routine mbWindow_LoginBonus::Next() {
    std::vector<Network::cLoginBonusItem> records = days(m_Priority);
    if (!records.empty() && records.front().is_last) {
        Sys::cDebug::Log("last logbo");
        co_return;
    }
    if (m_Already < 0 || m_Already >= static_cast<int>(records.size())) co_return;
    const auto& next = records[static_cast<size_t>(m_Already)];
    // Login days from today's record to the next: indices 3 and 5 give 2. Consecutive and total
    // bonuses put the number in their text; the other types speak of tomorrow for 1 alone. A
    // negative distance is caught first, so it does not end up in a text.
    int d = next.login_index - m_IndexToday;
    eLoginBonusType type = cHomeManager::instance()->getBonusType(m_Priority);
    std::string text;
    if (d < 0)
        text = cLocalize::Get("BonusCommentNextTime");
    else if (type == eLoginBonusType::Consecutive)
        text = format(cLocalize::Get("BonusCommentNextTimeConsecutive"), d);
    else if (type == eLoginBonusType::Total)
        text = format(cLocalize::Get("BonusCommentNextTimeTotal"), d);
    else if (d == 1) {
        text = cLocalize::Get("BonusCommentTomorrow");
        Sys::cVoice::PlayZuze(2);
    } else
        text = cLocalize::Get("BonusCommentNextTime");
    ZuZeShow(true);
    ZuZeTalk(text);
    co_await ShowWindow();
    setZuzeItem(next);
    co_await mbZuzeController::WaitTap(0);
    disableBack();
}

Routine mbWindow_LoginBonus::Bye() {
    hideRewards();
    ZuZeTalk2(cLocalize::Get("BonusCommentBye"));
    // ZuZeTalk2 leaves this text switched off after measuring it, and no ShowWindow follows here,
    // so it is switched on by hand.
    if (auto* t = ZuZeComment2.get()) t->gameObject().setActive(true);
    co_await mbZuzeController::WaitTap(0);
    ShowWinImage(false, false);
    co_await HideWindow();
}

// Destroys what Init built for one bonus and lets a frame pass before the caller goes on to the
// next.
Routine mbWindow_LoginBonus::Term() {
    for (auto& o : m_Days) destroy(o);
    for (auto& o : m_Icons) destroy(o);
    for (auto& o : m_Stamps) destroy(o);
    m_Days.clear();
    m_Icons.clear();
    m_Stamps.clear();
    co_await nextFrame();
}

Routine mbWindow_LoginBonus::ShowWindow() {
    // The contents appear once the balloon has opened; HideWindow takes them away before it
    // closes, so they do not stand there without it.
    if (m_Zuze) co_await m_Zuze->ShowBalloon();
    for (auto& content : Contents) show(content, true);
}

Routine mbWindow_LoginBonus::HideWindow() {
    for (auto& content : Contents) show(content, false);
    if (m_Zuze) co_await m_Zuze->HideBalloon();
}

void mbWindow_LoginBonus::ZuZeShow(bool on) {
    auto* zuze = m_Zuze.get();
    if (!zuze) return;
    if (!on) {
        zuze->gameObject().setActive(false);
        return;
    }
    // The figure slides in the first time it is shown, smiling.
    zuze->gameObject().setActive(true);
    // The object has to be active before its routine starts. IsShow keeps a figure already in
    // place from sliding in again.
    if (!zuze->IsShow()) zuze->startRoutine(zuze->Show(1, 0));
}

void mbWindow_LoginBonus::ZuZeTalk(const std::string& text) {
    // Starts at the size for one line; setZuzeItem sets it anew when rewards join the text.
    setBalloonSize(1);
    if (auto* t = ZuZeComment.get()) t->setText(text);
    if (auto* t = ZuZeComment2.get()) t->setText("");
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_speech_balloon);
}

void mbWindow_LoginBonus::ZuZeTalk2(const std::string& text) {
    std::string trimmed = text;
    // For a text of blanks alone the search gives npos, and erase then empties the whole string.
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    if (auto* t = ZuZeComment.get()) t->setText("");
    float height = 0;
    if (auto* t = ZuZeComment2.get()) {
        t->setText(trimmed);
        t->gameObject().setActive(true);
        // The text must be set, switched on and laid out before its preferred height is read.
        // Without a text object the height stays 0, which setBalloonSize treats as a short text.
        Canvas::forceUpdateCanvases();
        if (auto rect = t->gameObject().getComponent<RectTransform>()) height = t->preferredHeight();
        t->gameObject().setActive(false);
    }
    setBalloonSize(1, height);
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_speech_balloon);
}

// The reward slots go, and so do the lines that name the rewards and their counts, which would
// otherwise stand under the mascot's next words in the balloon.
void mbWindow_LoginBonus::hideRewards() {
    for (auto& slot : ZuZeItemObj) show(slot, false);
    m_ItemNames.clear();
    m_ItemCount.clear();
    if (auto* t = ZuZeItemName.get()) t->setText("");
    if (auto* t = ZuZeItemCount.get()) t->setText("");
}

void mbWindow_LoginBonus::setZuzeItem(const std::optional<Network::cLoginBonusItem>& record) {
    if (!record) {
        for (auto& slot : ZuZeItemObj) show(slot, false);
        return;
    }
    for (auto& slot : ZuZeItemObj) show(slot, true);
    int lines = 0;
    auto list = rewards(*record);
    // Goes through the slots without stopping at None, since the call also hides the pictures of
    // unused slots and writes the texts out at the last one. SLOTS must not exceed the five
    // entries of rewards().
    for (size_t i = 0; i < SLOTS; ++i)
        if (setZuzeItem(static_cast<int>(i), list[i].category, list[i].id, list[i].count, list[i].rarity))
            ++lines;
    setBalloonSize(lines);
}

// Has to be called for slots 0 to SLOTS - 1 in order: slot 0 clears the two texts, slots with a
// reward add to them and the last slot writes them out. Returns whether the slot holds a reward.
bool mbWindow_LoginBonus::setZuzeItem(int slot, eItemCategory category, int64_t id, int64_t count,
                                      GM::eRarity rarity) {
    auto at = [](const std::vector<Ref<Picture>>& list, int i) -> Picture* {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
    };
    if (slot == 0) {
        m_ItemNames.clear();
        m_ItemCount.clear();
    }
    Picture* image = at(ZuZeItem, slot);
    Picture* unitIcon = at(ZuZeItemUnitIcon, slot);
    Picture* slateIcon = at(ZuZeSlateItemIcon, slot);
    bool held = category != eItemCategory::None;
    if (!held) {
        for (Picture* p : {image, unitIcon, slateIcon})
            if (p) p->gameObject().setActive(false);
    } else {
        // The line break goes before a reward and into both texts, so names and counts stay level.
        // Rewards in slots 0 and 2 give two lines with no gap between them.
        if (!m_ItemNames.empty()) {
            m_ItemNames += "\n";
            m_ItemCount += "\n";
        }
        if (image) image->gameObject().setActive(true);
        if (category == eItemCategory::Slate) {
            Common::cSlateIcon::SetSlateIcons(id, rarity, image, unitIcon, slateIcon);
        } else {
            Common::cIconManager::PutItemIcon(image, category, id);
            for (Picture* p : {unitIcon, slateIcon})
                if (p) p->gameObject().setActive(false);
        }
        m_ItemNames += format(cLocalize::Get("BonusItem"), cLocalize::GetItemName(category, id));
        m_ItemCount += format(cLocalize::Get("BonusCount"), count);
    }
    if (slot == static_cast<int>(SLOTS) - 1) {
        if (auto* t = ZuZeItemName.get()) t->setText(m_ItemNames);
        if (auto* t = ZuZeItemCount.get()) t->setText(m_ItemCount);
    }
    return held;
}

void mbWindow_LoginBonus::setBalloonSize(int lines) {
    if (!m_Zuze || BalloonScale.empty()) return;
    // Entry k serves k + 1 lines, so 3 lines take entry 2. With 0 lines it is entry 0, and more
    // lines than entries take the last.
    int k = std::clamp(lines - 1, 0, static_cast<int>(BalloonScale.size()) - 1);
    m_Zuze->SetBalloonScale(BalloonScale[static_cast<size_t>(k)].y, BalloonScale[static_cast<size_t>(k)].x);
    if (static_cast<size_t>(k) < BalloonPosition.size())
        m_Zuze->SetBalloonPosition(BalloonPosition[static_cast<size_t>(k)]);
}

void mbWindow_LoginBonus::setBalloonSize(int lines, float textHeight) {
    if (!m_Zuze || BalloonScale.empty()) return;
    int k = std::clamp(lines - 1, 0, static_cast<int>(BalloonScale.size()) - 1);
    // Up to a height of 53 this is 0, as min cuts off positive values. Beyond that, 29 more units
    // take off another 0.01: 82 gives -0.01 and 111 gives -0.02. The result replaces the entry's
    // x, which the other overload uses.
    float y = std::min((textHeight - 53) * -0.01f / 29, 0.0f);
    m_Zuze->SetBalloonScale(BalloonScale[static_cast<size_t>(k)].y, y);
    if (static_cast<size_t>(k) < BalloonPosition.size())
        m_Zuze->SetBalloonPosition(BalloonPosition[static_cast<size_t>(k)]);
}

}  // namespace Braxo::View

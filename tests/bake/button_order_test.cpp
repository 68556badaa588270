// Every question of the screens puts its buttons in one order: the button that declines (Cancel,
// No) on the left, the one that goes on (OK, Yes) on the right, as the common dialog does. Read
// from the window sources: two such buttons under one parent, placed by their anchored positions or
// in turn by a horizontal layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "bake/sources.h"
#include "bake/yaml_source.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;
using Bake::Node;

// Matched whole and by case, which is why both spellings of OK are listed.
const std::set<std::string> kGoesOn = {"OK", "Ok", "Yes"};
const std::set<std::string> kDeclines = {"Cancel", "No"};

// A missing name, or one that is not text, gives an empty string, which is in neither set of
// button names.
std::string nameOf(const Node& object) {
    const Node* name = object.find("name");
    return name && name->isString() ? name->asString() : std::string();
}

bool hasComponent(const Node& object, std::string_view cls) {
    const Node* components = object.find("components");
    if (!components || !components->isList()) return false;
    for (const Node& c : components->items())
        if (const Node* k = c.isMap() ? c.find("class") : nullptr; k && k->isString() && k->asString() == cls)
            return true;
    return false;
}

// Nothing is returned when no position is written, rather than 0: such a button is left out of the
// comparison instead of being taken to stand in the middle.
std::optional<double> anchoredX(const Node& object) {
    const Node* components = object.find("components");
    if (!components || !components->isList()) return std::nullopt;
    for (const Node& c : components->items()) {
        if (!c.isMap()) continue;
        const Node* k = c.find("class");
        const Node* at = c.find("anchoredPosition");
        if (k && k->isString() && k->asString() == "Braxo.RectTransform" && at && at->isList() &&
            !at->items().empty())
            return at->items()[0].asFloat();
    }
    return std::nullopt;
}

// Compares the buttons directly under this object, then does the same for each child, so two
// buttons under different parents are never compared.
void checkObject(const Node& object, std::vector<std::string>& faults) {
    if (!object.isMap()) return;
    const Node* children = object.find("children");
    if (!children || !children->isList()) return;
    const bool laidInTurn = hasComponent(object, "Braxo.HorizontalLayoutGroup");
    std::optional<double> goesOn, declines;
    const Node* goesOnNode = nullptr;
    for (size_t i = 0; i < children->items().size(); ++i) {
        const Node& child = children->items()[i];
        const std::string name = nameOf(child);
        // In a horizontal layout the place in the list serves as x: Cancel at 0 and OK at 1 is the
        // right order. Elsewhere x is the written anchored position.
        std::optional<double> x =
            laidInTurn ? std::optional<double>(static_cast<double>(i)) : anchoredX(child);
        // If several children qualify, the last one counts.
        if (kGoesOn.contains(name) && x) {
            goesOn = x;
            goesOnNode = &child;
        }
        if (kDeclines.contains(name) && x) declines = x;
        checkObject(child, faults);
    }
    // Equal positions are a fault too. Cancel at -120 with OK at 120 passes; both at 0 does not. A
    // parent with only one of the two is not judged.
    if (goesOn && declines && *declines >= *goesOn)
        faults.push_back(goesOnNode->where().file + ":" + std::to_string(goesOnNode->where().line) +
                         ": the button that goes on stands left of the one that declines");
}

void checkDocument(const Node& node, std::vector<std::string>& faults) {
    if (node.isMap()) {
        checkObject(node, faults);
        // Object trees may hang under any key, so each value is searched. The children are left
        // out because checkObject has already walked them, and a second walk would report their
        // faults again.
        for (const auto& [key, value] : node.members())
            if (key != "children") checkDocument(value, faults);
    } else if (node.isList()) {
        for (const Node& item : node.items()) checkDocument(item, faults);
    }
}

TEST(ButtonOrder, EveryQuestionDeclinesOnTheLeft) {
    const fs::path views = fs::path(BRAXO_SOURCE_DIR) / "assets/Resources/View";
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(views)) {
        if (entry.path().extension() != ".yaml") continue;
        // Two levels above the views is the assets folder, so a fault names its file as
        // Resources/View/... does.
        const std::string relative = fs::relative(entry.path(), views.parent_path().parent_path()).string();
        checkDocument(Bake::loadYaml(Bake::readFile(entry.path()), relative), faults);
        ++files;
    }
    // Guards against a pass that read next to nothing, as when the views have moved and few files
    // are found.
    EXPECT_GT(files, 100);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace Braxo

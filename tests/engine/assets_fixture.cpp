/*
 * Registers a few behaviours, writes a small source tree and a schema to a scratch folder, bakes
 * them, and gives tests the baked bytes. The constructor of a test fixture asks for the shared
 * content, and the first such request does the registering, writing and baking in that order.
 * Later tests reuse the output, but open it in a store of their own, so what one test unloads does
 * not affect the next. The describe functions expose the names by which the YAML sources set
 * fields, link objects and call handlers.
 */
#include "assets_fixture.h"

#include <fstream>
#include <iterator>

#include "bake/bake.h"
#include "bake/error.h"
#include "engine/assets/schema.h"
#include "engine/ui/selectable.h"

namespace Braxo::Testing {

void Signal::describe(Type<Signal>& type) {
    type.method("OnLit", &Signal::OnLit);
    type.method("Aim", &Signal::Aim);
    type.method("Hold", &Signal::Hold);
}

// Counts as a call just as OnLit does, but leaves m_Last alone, so a test can tell which handler
// ran.
void Signal::Aim(Ref<Glow> glow) {
    ++m_Calls;
    m_Aimed = glow;
}

void Signal::Hold(Ref<GameObject> object) {
    ++m_Calls;
    m_Held = object;
}

void Glow::describe(Type<Glow>& type) {
    type.field("m_Size", &Glow::m_Size);
}

// The Ref members are declared as links, and the plain values and the handler binding as fields.
// The names must match the keys in the YAML sources, such as m_Range: 2.5 in props/beacon.yaml.
void Beacon::describe(Type<Beacon>& type) {
    type.field("m_Range", &Beacon::m_Range);
    type.field("m_Offset", &Beacon::m_Offset);
    type.link("m_Muzzle", &Beacon::m_Muzzle);
    // The beacon source has no m_Glow key. Its child made from kit/glow bears that name instead,
    // and the link is found through it.
    type.link("m_Glow", &Beacon::m_Glow);
    type.link("m_Notes", &Beacon::m_Notes);
    type.link("m_Camera", &Beacon::m_Camera);
    type.field("m_OnLit", &Beacon::m_OnLit);
    // Exposed by name so that the button in props/beacon.yaml can call it. That button lists OnLit
    // with 9 and also Light, which invokes m_OnLit with its own argument 7, so the two entries
    // reach the Signal on Body with different values.
    type.method("Light", &Beacon::Light);
}

void Tuning::describe(Type<Tuning>& type) {
    type.field("speed", &Tuning::speed);
    type.field("tint", &Tuning::tint);
    type.field("label", &Tuning::label);
}

namespace {

// The parent folders come first because an ofstream does not create them. Binary mode keeps the
// line ends as written on every platform.
void write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Pairs of a path below the assets folder and the file's text. Neither kit/glow.yaml nor the icons
// match a bundle's files patterns: the glow comes in through the beacon's template entry, the
// icons through the atlas. There, size 3 replaces the default 1 for both the scale and m_Size.
const char* const kSources[][2] = {
    {"bundles.yaml", R"(bundles:
  - bundle: boot
    files: ["Resources/**"]
  - bundle: props
    files: ["props/**"]
atlases:
  - name: props/Icons
    bundle: props
    sprites: ["icons/*.svg"]
)"},
    {"Resources/Text/Greeting.txt", "hello"},
    {"props/notes.txt", "keep the wick dry"},
    {"props/tuning.yaml", R"(kind: data
data:
  class: Braxo.Testing.Tuning
  speed: 3
  tint: "#ff0000"
  label: quick
)"},
    // Placed inside the beacon, with a value for its parameter.
    {"kit/glow.yaml", R"(kind: template
params:
  size: 1
object:
  name: Glow
  scale: $size
  components:
    - class: Braxo.Testing.Glow
      m_Size: $size
)"},
    {"props/beacon.yaml", R"(kind: template
object:
  name: Beacon
  position: [1, 2, 3]
  rotation: [0, 0, 90]
  components:
    - class: Braxo.Testing.Beacon
      m_Range: 2.5
      m_Offset: [4, 5, 6]
      m_Muzzle: Body/Muzzle
      m_Notes: assets/props/notes.txt
      m_OnLit: {method: OnLit, target: Body, args: [7]}
    - class: Braxo.Button
      onClick: [{method: OnLit, target: Body, args: [9]}, {method: Light}]
  children:
    - name: Body
      position: [0, 1, 0]
      components:
        - class: Braxo.Testing.Signal
      children:
        - name: Muzzle
          position: [0, 0, 2]
    - template: kit/glow
      with: {size: 3}
      name: m_Glow
)"},
    {"props/harbour.yaml", R"(kind: scene
objects:
  - name: Camera
  - name: World
    children:
      - template: props/beacon
        name: Lighthouse
        components:
          - class: Braxo.Testing.Beacon
            m_Camera: /Camera
)"},
    {"icons/star.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fc0"/></svg>)"},
    {"icons/moon.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="6"><rect width="4" height="6" fill="#ccf"/></svg>)"},
};

}  // namespace

// Reads the whole file unchanged. A file that cannot be opened gives an empty vector, not an
// exception.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BakedContent::BakedContent() {
    registerType<Signal>();
    registerType<Glow>();
    registerType<Beacon>();
    registerType<Tuning>();
    registerType<Button>();
    for (const auto& [path, text] : kSources) write(m_Folder / "assets" / path, text);
    // The schema lies beside the assets folder, not in it, so it is not one of the sources.
    write(m_Folder / "schema.json", contentSchema().dump());
    Bake::BakeOptions options{m_Folder / "assets", m_Folder / "out", m_Folder / "schema.json"};
    try {
        // A source error becomes a test failure here. If it left the constructor, the static in
        // get() would count as not built, and the next test would run all of this again.
        Bake::bake(options);
    } catch (const Bake::SourceError& e) {
        ADD_FAILURE() << "the fixture does not bake: " << e.what();
    }
}

const BakedContent& BakedContent::get() {
    // Built on the first call and kept until the program ends, so the scratch folder and its
    // output outlast the tests that read them.
    static BakedContent content;
    return content;
}

std::vector<std::uint8_t> BakedContent::props() const {
    return readBytes(m_Folder / "out" / "server" / Bake::servedName("props"));
}

// The members log, engine and store are built before this body runs, so in the first test the
// types are registered and the bake is done after the store exists.
AssetTest::AssetTest() {
    (void)BakedContent::get();
}

Ref<LoadedBundle> AssetTest::openProps() {
    std::string error;
    Ref<LoadedBundle> bundle = store.open(BakedContent::get().props(), error);
    // A function that returns a value cannot use ASSERT_TRUE, so a failed open is recorded and the
    // caller gets an empty handle.
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

}  // namespace Braxo::Testing

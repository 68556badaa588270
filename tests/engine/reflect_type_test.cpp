/*
 * Checks what runtime type information can do with names: turn enum values into text and back,
 * find a class's bases and fields, create objects and call methods. A describe function binds a
 * method under a string; sendMessage looks that string up, converts its argument to the
 * parameter's type and runs the method on the component. A bound method that returns a Routine
 * starts inside the call and goes on as the scene steps.
 */
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "lantern.h"
#include "scene_fixture.h"

namespace Braxo::Testing {

// Leaf = 7 leaves 3 to 6 without names, which lets the tests use 5 as a value that has none.
enum class eElement { None, Flame, Aqua, Leaf = 7 };
BRAXO_ENUM(eElement, None, Flame, Aqua, Leaf)

// A behaviour whose bound method is a routine: called by name, it runs on the component.
class Blinker : public Component {
    BRAXO_OBJECT(Blinker, Component)
  public:
    static void describe(Type<Blinker>& type) { type.method("Blink", &Blinker::Blink); }
    int blinks = 0;
    // The count rises before each wait, so a call with 3 counts once straight away, twice more on
    // later frames, and waits one last frame before it ends.
    Routine Blink(int times) {
        for (int i = 0; i < times; ++i) {
            ++blinks;
            co_await nextFrame();
        }
    }
};

// The pure virtual method means no instance of this class itself can exist; the type is still
// described, so it can be registered and then refused.
class AbstractSkill : public Component {
    BRAXO_OBJECT(AbstractSkill, Component)
  public:
    static void describe(Type<AbstractSkill>&) {}
    virtual int power() const = 0;
};

namespace {

TEST(ReflectEnum, NamesAndValues) {
    const EnumInfo& info = enumInfoOf<eElement>();
    EXPECT_EQ(info.name(), "eElement");
    EXPECT_EQ(info.count(), 4u);
    EXPECT_EQ(enumValues<eElement>(),
              (std::vector{eElement::None, eElement::Flame, eElement::Aqua, eElement::Leaf}));
    EXPECT_EQ(enumName(eElement::Leaf), "Leaf");
    EXPECT_EQ(enumName(static_cast<eElement>(5)), "5");  // an unnamed value prints its number
    // Must come before the table below is parsed: Water and WATER reach Aqua, value 2, only
    // through this alias.
    info.addAlias("Water", 2);

    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<eElement> expected;
    };
    // Spaces around a name are ignored, and a whole number is taken even without a name, as for 5
    // and -1. The text must match in full: 7x fails although it starts with Leaf's number.
    const Case cases[] = {
        {"Flame", false, eElement::Flame},
        {"flame", false, std::nullopt},
        {"flame", true, eElement::Flame},
        {" Aqua ", false, eElement::Aqua},
        {"Water", false, eElement::Aqua},
        {"WATER", true, eElement::Aqua},
        {"5", false, static_cast<eElement>(5)},
        {"-1", false, static_cast<eElement>(-1)},
        {"", false, std::nullopt},
        {"Fire", true, std::nullopt},
        {"7x", false, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseEnum<eElement>(c.text, c.ignoreCase), c.expected) << c.text;
}

TEST(ReflectType, NamesBasesAndFields) {
    const TypeInfo& lantern = typeOf<Lantern>();
    EXPECT_EQ(lantern.name(), "Braxo.Testing.Lantern");
    EXPECT_EQ(lantern.shortName(), "Lantern");
    EXPECT_TRUE(lantern.isA(typeOf<Component>()));
    EXPECT_TRUE(lantern.isA(Object::staticType()));
    EXPECT_FALSE(typeOf<Component>().isA(lantern));
    ASSERT_NE(lantern.field("m_Flame"), nullptr);
    EXPECT_EQ(lantern.field("m_Flame")->type->kind, FieldKind::Link);
    EXPECT_EQ(lantern.field("m_Flame")->type->target(), &typeOf<GameObject>());
    EXPECT_EQ(lantern.field("nothing"), nullptr);
    EXPECT_EQ(detail::qualifiedName("std::string Braxo::detail::typeNameOf() [T = Braxo::Play::mbLantern]"),
              "Braxo.Play.mbLantern");
    EXPECT_EQ(fieldTypeOf<std::vector<std::optional<int64_t>>>().element->element->kind, FieldKind::Int64);
    EXPECT_EQ(fieldTypeOf<eElement>().enumInfo, &enumInfoOf<eElement>());
}

TEST(ReflectType, CreationByClassName) {
    registerType<Lantern>();
    registerType<AbstractSkill>();
    auto made = createByName("Braxo.Testing.Lantern");
    ASSERT_TRUE(made);
    EXPECT_EQ(&made->type(), &typeOf<Lantern>());
    EXPECT_FALSE(createByName("Braxo.Testing.NoSuchLantern"));
    // This name is registered, so the refusal comes from the class being abstract, not from an
    // unknown name.
    EXPECT_FALSE(createByName("Braxo.Testing.AbstractSkill"));
    EXPECT_FALSE(createByName(""));
}

TEST(ReflectValue, ConversionsForBoundParameters) {
    // Fractions are cut towards zero: -2.9 gives -2, not -3.
    EXPECT_EQ(Value(2.9).toInt(), 2);
    EXPECT_EQ(Value(-2.9f).toInt(), -2);
    EXPECT_EQ(Value(int64_t{1} << 40).toInt(), int64_t{1} << 40);
    EXPECT_EQ(Value(true).toInt(), 1);
    EXPECT_EQ(Value(3).toDouble(), 3.0);
    EXPECT_TRUE(Value(3).toBool());
    // A value of an unfitting kind gives the target's zero or empty value, not an error.
    EXPECT_FALSE(Value("text").toBool());
    EXPECT_EQ(Value("text").toInt(), 0);
    EXPECT_EQ(Value(7).toString(), "");
    EXPECT_EQ(Value(Vector2(1, 2)).toVector3(), Vector3(1, 2, 0));
    EXPECT_EQ(Value().toObject(), nullptr);
    EXPECT_TRUE(Value().isNone());
    EXPECT_EQ(Value(1), Value(int64_t{1}));
    // Equality looks at the kind as well as the number; int and int64 are one kind, double
    // another.
    EXPECT_NE(Value(1), Value(1.0));
    // Vectors and colours: a colour parameter takes a four-vector too, a position any vector.
    EXPECT_EQ(Value(Vector4(0.1f, 0.2f, 0.3f, 0.4f)).toColor(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Value(Color(1, 0, 0, 0.5f)).toColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Value(Vector3(1, 2, 3)).toColor(), Color());
    EXPECT_EQ(Value(Vector4(1, 2, 3, 4)).toVector3(), Vector3(1, 2, 3));
    EXPECT_EQ(Value(Vector3(1, 2, 3)).toVector3(), Vector3(1, 2, 3));
    EXPECT_EQ(Value(Color(1, 2, 3, 4)).toVector3(), Vector3());
    EXPECT_EQ(Value(Quaternion::identity()).toColor(), Color());
    EXPECT_EQ(Value(Quaternion::identity()).toInt(), 0);
    EXPECT_NE(Value(Vector4(1, 0, 0, 1)), Value(Color(1, 0, 0, 1)));
}

TEST_F(SceneTest, MessagesByNameConvertTheirArgument) {
    LogCapture log;  // the lantern has no flame to light
    auto object = GameObject::create("lamp");
    auto lantern = object->addComponent<Lantern>();
    recorded("lamp", &object->transform());
    EXPECT_TRUE(object->sendMessage("Brighten", 2.7));
    EXPECT_EQ(lantern->m_Brightness, 3);
    EXPECT_FALSE(object->sendMessage("NoSuchMethod", 1));
    object->broadcastMessage("Brighten", 1);
    EXPECT_EQ(lantern->m_Brightness, 4);
    // A posted call waits for the next step, so brightness is still 4 right after it and becomes 4
    // + 10 = 14 once stepped.
    engine.post([object] { object->sendMessage("Brighten", 10); });
    EXPECT_EQ(lantern->m_Brightness, 4);
    step();
    EXPECT_EQ(lantern->m_Brightness, 14);
}

TEST_F(SceneTest, ARoutineCalledByNameRunsOnItsComponent) {
    auto object = GameObject::create("lamp");
    auto blinker = object->addComponent<Blinker>();
    EXPECT_TRUE(object->sendMessage("Blink", 3));
    EXPECT_EQ(blinker->blinks, 1);  // to its first wait inside the call
    step(5);
    EXPECT_EQ(blinker->blinks, 3);
    // Each call is a routine of its own, beside the others.
    EXPECT_TRUE(object->sendMessage("Blink", 2));
    EXPECT_TRUE(object->sendMessage("Blink", 2));
    // Each call runs to its first wait: 3 + 1 + 1 = 5. Each then counts once more, which makes 7.
    EXPECT_EQ(blinker->blinks, 5);
    step(3);
    EXPECT_EQ(blinker->blinks, 7);
}

TEST_F(SceneTest, ComponentsByClassName) {
    auto object = GameObject::create("A");
    registerType<Lantern>();
    EXPECT_TRUE(object->addComponent("Braxo.Testing.Lantern"));
    EXPECT_FALSE(object->addComponent("Braxo.Testing.Missing"));
    LogCapture log;
    EXPECT_FALSE(object->addComponent(typeOf<GameObject>()));  // not a component class
    EXPECT_FALSE(object->addComponent(typeOf<AbstractSkill>()));
    // Only the lantern counts; a refused add leaves no component behind.
    EXPECT_EQ(object->components().size(), 1u);
}

}  // namespace
}  // namespace Braxo::Testing

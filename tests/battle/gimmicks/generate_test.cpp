// The composite obstacle builder: cells, parts, cell centres and row colliders of each mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/effects/will_render.h"
#include "battle/gimmicks/generate.h"
#include "battle/gimmicks/gimmick_action_001.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene_fixture.h"

namespace Braxo::Play {
namespace {

class Generate : public Testing::SceneTest {
  protected:
    Generate() {
        for (int i = 0; i < mbGenerate::PART_NUM; ++i) {
            auto part = GameObject::createTemplate("Part" + std::to_string(i));
            parts.push_back(part);
        }
    }

    // A builder with the eight part templates and the pattern, built on its first frame.
    mbGenerate& build(std::vector<int32_t> pattern, bool crystal = false) {
        auto object = GameObject::create("Obstacle");
        builder = object->addComponent<mbGenerate>();
        for (size_t i = 0; i < parts.size(); ++i) builder->m_PartsObj[i] = parts[i];
        builder->m_Pattern = std::move(pattern);
        builder->m_Cristal = crystal;
        step();
        return *builder;
    }

    // The part slots made, in order, read from the copies' names.
    std::vector<int> slots() const {
        std::vector<int> out;
        for (Transform* child : builder->transform().children()) {
            const std::string& name = child->gameObject().name();
            if (name.rfind("Part", 0) == 0) out.push_back(name[4] - '0');
        }
        return out;
    }

    std::vector<Ref<BoxCollider>> boxes() const { return builder->gameObject().getComponents<BoxCollider>(); }

    std::vector<std::shared_ptr<GameObject>> parts;
    Ref<mbGenerate> builder;
};

TEST_F(Generate, CellsReadTheLowBitsOfTwoRowsAWord) {
    mbGenerate g;
    g.m_Pattern = {0x0100, 0, 0, 0x8000};
    EXPECT_TRUE(g.Check(0, 1));
    EXPECT_TRUE(g.Check(7, 7));
    EXPECT_FALSE(g.Check(0, 0));
    EXPECT_FALSE(g.Check(8, 0));
    EXPECT_FALSE(g.Check(-1, 3));
    g.m_Pattern = {int32_t(0xFFFF0000), 0, 0, 0};  // the upper half of a word is no cell
    for (int x = 0; x < 8; ++x) EXPECT_FALSE(g.Check(x, 0) || g.Check(x, 1));
    g.m_Pattern = {0x00FF, 0, 0, 0};
    g.Reset(3, 0);
    EXPECT_FALSE(g.Check(3, 0));
    EXPECT_TRUE(g.Check(4, 0));
}

TEST_F(Generate, FootprintCoversTheFilledCells) {
    mbGenerate g;
    g.m_Size = {2, 1, 3};
    g.m_Pattern = {0x0600, 0x0004, 0, 0};  // columns 1 and 2 of row 1, column 2 of row 2
    Rect r = g.GetSize();
    EXPECT_FLOAT_EQ(r.x, 1);  // half a cell before column 1
    EXPECT_FLOAT_EQ(r.y, 3);
    EXPECT_FLOAT_EQ(r.width, 4);
    EXPECT_FLOAT_EQ(r.height, 6);
}

TEST_F(Generate, SingleCellGetsTheFirstPartOneCentreAndAHalfWidthBox) {
    build({0x0001, 0, 0, 0});
    EXPECT_EQ(slots(), (std::vector<int>{0}));
    EXPECT_EQ(builder->m_CountCheck, 1);
    auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_FLOAT_EQ(b[0]->size().x, 0.5f);
    // Row 0 lies seven cells up the screen from the object; the centre is half a part up.
    EXPECT_FLOAT_EQ(builder->m_Centers[0].z, 7);
    EXPECT_FLOAT_EQ(builder->m_Centers[0].y, 0.5f);
}

TEST_F(Generate, FullRowLinksItsCellsUnderOneBox) {
    build({0x00FF, 0, 0, 0});
    EXPECT_EQ(slots(), (std::vector<int>{1, 3, 3, 3, 3, 3, 3, 2}));
    EXPECT_EQ(builder->m_CountCheck, 8 + 14);
    auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_FLOAT_EQ(b[0]->size().x, 7.5f);
    EXPECT_FLOAT_EQ(b[0]->center().x, 3.5f);
    // The link points lie a third and two thirds of the way between neighbours.
    EXPECT_NEAR(builder->m_Centers[1].x, 0.333f, 1e-4f);
    EXPECT_NEAR(builder->m_Centers[2].x, 0.666f, 1e-4f);
}

TEST_F(Generate, CellWithFourNeighboursGetsThreeParts) {
    // A plus: column 1 of rows 0 and 2, columns 0 to 2 of row 1.
    build({0x0702, 0x0002, 0, 0});
    std::vector<int> made = slots();
    // Row 0 cell (next row only), then row 1: left end, the centre with all four, right end, then row 2.
    ASSERT_GE(made.size(), 7u);
    EXPECT_EQ(std::count(made.begin(), made.end(), 3), 1);
    EXPECT_EQ(made.size(), 5u + 2u);  // five cells, two extra parts at the centre
}

TEST_F(Generate, CrystalBuildsTheLongestBarFirst) {
    // Three across in row 0 and two more below its first cell.
    build({0x0107, 0x0001, 0, 0}, true);
    EXPECT_EQ(slots(), (std::vector<int>{1, 3, 2, 5, 6}));
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(builder->m_Pattern[0], 0x0107);  // the pattern is left as it was
}

TEST_F(Generate, CrystalTieGoesToTheRow) {
    // Two across in row 0 from column 0, two down in column 3 from row 2.
    build({0x0003, 0x0808, 0, 0}, true);
    EXPECT_EQ(slots(), (std::vector<int>{1, 2, 5, 6}));
}

TEST_F(Generate, CrystalIgnoresTheUpperHalfOfAWord) {
    build({int32_t(0x70000001), 0, 0, 0}, true);  // used to loop for ever on the high bits
    EXPECT_EQ(slots(), (std::vector<int>{0}));
}

TEST_F(Generate, CrystalLinksABarToTheEndOfTheBarBeforeIt) {
    // Three across in row 0, then two more under its last cell: the column is built second, and its
    // first cell touches the last centre of the row, so the two get link points like any neighbours.
    build({0x0407, 0x0004, 0, 0}, true);
    EXPECT_EQ(slots(), (std::vector<int>{1, 3, 2, 5, 6}));
    EXPECT_EQ(builder->m_CountCheck, (3 + 2 * 2) + (2 + 1) + (2 + 1));
}

TEST_F(Generate, CapsAndExtrasOfEmptySlotsAreLeftOut) {
    // A plus whose slots 1 and 2 are empty: the centre cell gets only its own part, and no "empty"
    // object stands in for the missing extras.
    parts[1].reset();
    parts[2].reset();
    build({0x0702, 0x0002, 0, 0});
    int empties = 0;
    for (Transform* child : builder->transform().children())
        if (child->gameObject().name() == "empty") ++empties;
    // The two row ends and the cells above and below name slot 1 or 2 as their own part: they get the
    // "empty" stand-in; the extras of the centre cell do not.
    EXPECT_EQ(empties, 4);
    EXPECT_EQ(slots(), (std::vector<int>{3}));
}

TEST_F(Generate, MergedPiecesGoAndTheBehaviourWatchesTheMergedMesh) {
    auto material = Material::create();
    for (auto& part : parts) {
        part->addComponent<MeshHolder>()->setSharedMesh(Mesh::primitive(PrimitiveKind::Cube));
        part->addComponent<MeshRenderer>()->setSharedMaterial(Ref<Material>(material));
    }
    auto object = GameObject::create("Obstacle");
    auto behaviour = object->addComponent<mbGimmickAction001>();
    builder = object->addComponent<mbGenerate>();
    for (size_t i = 0; i < parts.size(); ++i) builder->m_PartsObj[i] = parts[i];
    builder->m_Pattern = {0x0003, 0, 0, 0};
    builder->m_GenMesh = true;
    step(3);
    auto branch = builder->brunch;
    ASSERT_TRUE(branch);
    EXPECT_TRUE(branch->getComponent<MeshRenderer>());
    EXPECT_EQ(branch->transform().childCount(), 0u);  // the two pieces are gone
    ASSERT_EQ(behaviour->m_WillRender.size(), 1u);
    EXPECT_EQ(behaviour->m_WillRender[0].get(), branch->getComponent<mbWillRender>().get());
}

TEST_F(Generate, BorrowedPatternAddsNoColliders) {
    auto main = GameObject::create("Main")->addComponent<mbGenerate>();
    main->m_Pattern = {0x000F, 0, 0, 0};
    main->m_Size = {2, 1, 2};
    auto object = GameObject::create("Copy");
    builder = object->addComponent<mbGenerate>();
    for (size_t i = 0; i < parts.size(); ++i) builder->m_PartsObj[i] = parts[i];
    builder->m_MainObj = main->object();
    step();
    EXPECT_EQ(builder->m_Pattern[0], 0x000F);
    EXPECT_FLOAT_EQ(builder->m_Size.x, 2);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(slots().size(), 4u);
}

TEST_F(Generate, NothingWithoutTheFirstPart) {
    auto object = GameObject::create("Bare");
    builder = object->addComponent<mbGenerate>();
    builder->m_Pattern = {0x00FF, 0, 0, 0};
    step();
    EXPECT_EQ(builder->m_CountCheck, 0);
    EXPECT_TRUE(slots().empty());
}

}  // namespace
}  // namespace Braxo::Play

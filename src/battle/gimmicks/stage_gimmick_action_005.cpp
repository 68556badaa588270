/*
 * Darkens the screen except for a hole around the unit and up to HOLE_MAX more at burning
 * bonfires, by writing viewport positions and sizes into a picture's material. SetParams starts
 * the routines, and UpdateAction waits for m_Object before it takes the material from it. Each
 * frame then eases the unit's hole, releases slots whose bonfire has gone, captures new bonfires
 * and writes the slots, in that order. The slot arrays prepared in onStart tie these steps
 * together: m_HoleObj and m_Held record who has a slot, and m_HoleValue what was last written to
 * it.
 */
#include "battle/gimmicks/stage_gimmick_action_005.h"

#include <algorithm>
#include <string>

#include "battle/bullets/bullet_man.h"
#include "battle/gimmicks/gimmick_action_027.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {

namespace {

// In viewport units; used while the party's tuning is not available.
constexpr Rect DEFAULT_SEARCH_AREA{-0.05f, -0.025f, 1.1f, 0.975f};
constexpr int BONFIRE_ACTION = 27;

float approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

std::string holeProperty(int i) {
    // Bonfire properties count from 1, so slot 0 uses the suffix 1; the name without a suffix
    // belongs to the unit's hole.
    return std::string(mbStageGimmickAction005::HOLE_POS) + std::to_string(i + 1);
}

}  // namespace

// The values come as size and blur pairs: the first for the normal state, the second for a party
// with the DarknessInvalid spec. Missing values leave the defaults.
void mbStageGimmickAction005::SetParams(const std::vector<float>& vals) {
    for (size_t i = 0; i < 2; ++i) {
        if (2 * i < vals.size()) m_HoleSize[i] = vals[2 * i];
        if (2 * i + 1 < vals.size()) m_BlurThick[i] = vals[2 * i + 1];
    }
    startRoutine(StartAction(OBJ_ID));
    startRoutine(UpdateAction());
}

void mbStageGimmickAction005::onStart() {
    mbStageGimmickActionBase::onStart();
    if (auto info = Info()) info->m_Darkness = true;
    m_HoleObj.assign(HOLE_MAX, Ref<GameObject>());
    m_Dirty.assign(HOLE_MAX, false);
    // Starts true so that UpdateAction zeroes each unheld slot once, whatever the material held
    // before.
    m_Clear.assign(HOLE_MAX, true);
    m_Held.fill(false);
    m_HoleValue.fill(Vector4{});
}

Routine mbStageGimmickAction005::UpdateAction() {
    co_await until([this] { return static_cast<bool>(m_Object); });
    auto image = m_Object->getComponentInChildren<Picture>();
    // The locked pointer is kept for the whole life of the routine, so the material cannot vanish
    // between frames.
    std::shared_ptr<Material> material = image ? image->material().lock() : nullptr;
    if (!material) co_return;
    auto camera = cCalc::GetMainCamera(false);
    auto darknessIndex = [] {
        auto party = mbPlayerMan::Instance();
        return party && party->HaveSpecialSpec(GM::eSpecialSpec::DarknessInvalid) ? size_t(1) : size_t(0);
    };
    auto unitViewport = [&camera]() -> std::optional<Vector3> {
        auto bullets = mbBulletMan::Instance();
        // Without a manager or camera there is no position, and the hole stays where it was last
        // written.
        if (!bullets || !camera) return std::nullopt;
        return camera->worldToViewportPoint(bullets->m_PlayerPos);
    };
    auto writeUnitHole = [&] {
        if (!material->hasProperty(HOLE_POS)) return;
        if (auto v = unitViewport()) material->setVector(HOLE_POS, {v->x, v->y, v->z, 0});
    };
    size_t index = darknessIndex();
    // Size and blur start on their targets, so the hole does not grow in when the stage begins;
    // only later changes are eased.
    float targetSize = m_HoleSize[index], size = targetSize;
    float targetBlur = m_BlurThick[index], blur = targetBlur;
    if (material->hasProperty(HOLE_SIZE)) material->setFloat(HOLE_SIZE, size);
    if (material->hasProperty(BLUR_THICK)) material->setFloat(BLUR_THICK, blur);
    writeUnitHole();
    co_await nextFrame();
    while (true) {
        const float dt = gameTime().deltaTime();
        auto party = mbPlayerMan::Instance();
        const cGimmickEigenvalue* tuning = party ? party->gimmick().get() : nullptr;
        Rect search = party && party->etc() ? party->etc()->UNIT_SEARCH_ENEMY_AREA : DEFAULT_SEARCH_AREA;
        // The spec is polled each frame, so gaining or losing it moves the targets and the hole
        // eases over.
        if (size_t now = darknessIndex(); now != index) {
            index = now;
            targetSize = m_HoleSize[index];
            targetBlur = m_BlurThick[index];
        }
        if (material->hasProperty(HOLE_SIZE) && size != targetSize) {
            size = approach(size, targetSize, dt * FADE_SPEED);
            material->setFloat(HOLE_SIZE, size);
        }
        if (material->hasProperty(BLUR_THICK) && blur != targetBlur) {
            blur = approach(blur, targetBlur, dt * FADE_SPEED);
            material->setFloat(BLUR_THICK, blur);
        }
        writeUnitHole();
        // The lambdas hold camera by reference, so this lookup serves inSearch now and
        // unitViewport on the next pass.
        camera = cCalc::GetMainCamera(false);
        auto inSearch = [&](const GameObject& obj) {
            if (!camera) return false;
            Vector3 v = camera->worldToViewportPoint(obj.transform().position());
            return search.contains({v.x, v.y});
        };
        // Release the holes whose bonfire has left the search area (or is gone).
        for (size_t i = 0; i < size_t(HOLE_MAX); ++i) {
            if (!m_Held[i]) continue;
            auto held = m_HoleObj[i].get();
            if (!held || !inSearch(*held)) {
                m_HoleObj[i] = nullptr;
                m_Held[i] = false;
                // Marks the slot for the fade-out below, which applies as long as no other bonfire
                // takes it.
                m_Dirty[i] = true;
            }
        }
        // Capture the burning bonfires that have come into it.
        auto bullets = mbBulletMan::Instance();
        GameObject* fires = nullptr;
        if (bullets && size_t(eCollisionLayer::BURNING_FIRE) < bullets->m_LayersObj.size())
            fires = bullets->m_LayersObj[size_t(eCollisionLayer::BURNING_FIRE)].get();
        if (fires) {
            for (Transform* child : fires->transform().children()) {
                GameObject& obj = child->gameObject();
                auto fire = obj.getComponent<mbGimmickActionBase>().get();
                if (!fire || fire->m_Health <= 0 || fire->m_ActionTypeId != BONFIRE_ACTION || !inSearch(obj))
                    continue;
                // A bonfire that already has a slot must not take a second one.
                bool held = std::any_of(m_HoleObj.begin(), m_HoleObj.end(),
                                        [&](const Ref<GameObject>& h) { return h.get() == &obj; });
                if (held) continue;
                auto free = std::find(m_Held.begin(), m_Held.end(), false);
                // With all slots held, further bonfires stay dark until one is released.
                if (free == m_Held.end()) break;
                const size_t slot = size_t(free - m_Held.begin());
                m_HoleObj[slot] = Ref<GameObject>(&obj);
                m_Held[slot] = true;
                m_Dirty[slot] = true;
            }
        }
        for (int i = 0; i < HOLE_MAX; ++i) {
            const size_t h = size_t(i);
            const std::string property = holeProperty(i);
            const bool has = material->hasProperty(property);
            auto held = m_HoleObj[h].get();
            if (held) {
                auto fire = held->getComponent<mbGimmickAction027>().get();
                if (!fire || !has || !camera) continue;
                float radius = fire->m_LightRadius, soft = fire->m_LightBlur;
                const float in1 = tuning ? tuning->DARKNESS_FADE_IN_SPEED1 : 4.0f;
                const float in2 = tuning ? tuning->DARKNESS_FADE_IN_SPEED2 : 4.0f;
                // The fade rates live on the bonfire, not on the slot, so one that comes back
                // after a full fade-in shows at full size at once. At the fallback speed of 4 a
                // fade from 0 takes a quarter of a second.
                if (fire->m_LightRadiusRate < 1) {
                    fire->m_LightRadiusRate = std::min(1.0f, fire->m_LightRadiusRate + dt * in1);
                    radius *= fire->m_LightRadiusRate;
                }
                if (fire->m_LightBlurRate < 1) {
                    fire->m_LightBlurRate = std::min(1.0f, fire->m_LightBlurRate + dt * in2);
                    soft *= fire->m_LightBlurRate;
                }
                Vector3 v = camera->worldToViewportPoint(held->transform().position());
                SetHole(*material, i, {v.x, v.y, radius, soft});
            } else if (m_Clear[h]) {
                if (has) SetHole(*material, i, {0, 0, 0, 0});
                m_Clear[h] = false;
            } else if (m_Dirty[h] && has) {
                // The bonfire may no longer exist, so the fade works from the last written value
                // and stays at that place on the screen.
                Vector4 now = m_HoleValue[h];
                const float out1 = tuning ? tuning->DARKNESS_FADE_OUT_SPEED1 : 0.5f;
                const float out2 = tuning ? tuning->DARKNESS_FADE_OUT_SPEED2 : 0.5f;
                float r = std::max(0.0f, now.z - dt * out1);
                // The blur is derived from the radius just reduced: a radius of 0.2 with dt 0.1
                // and speeds of 0.5 gives 0.15, and a blur of 0.1.
                float e = std::max(0.0f, r - dt * out2);
                SetHole(*material, i, {now.x, now.y, r, e});
            }
        }
        co_await nextFrame();
    }
}

// Bonfire holes must be written through here, since the fade-out reads its starting point from
// m_HoleValue and not from the material.
void mbStageGimmickAction005::SetHole(Material& material, int i, Vector4 value) {
    m_HoleValue[size_t(i)] = value;
    material.setVector(holeProperty(i), value);
}

void mbStageGimmickAction005::describe(Type<mbStageGimmickAction005>& type) {
    type.field("m_HoleSize", &mbStageGimmickAction005::m_HoleSize);
    type.field("m_BlurThick", &mbStageGimmickAction005::m_BlurThick);
}

}  // namespace Braxo::Play

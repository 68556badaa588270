// Screen shake by moving the scenery rather than the camera. A shake (mbEarthquake) runs for a fixed
// time and hands a decaying noise offset to receivers (mbQuake) that it attaches to the map and to
// wrappers above the scenery-like layer containers; the first receiver of an object places it at
// the sum of all its receivers, so overlapping shakes add up. mbEarthquakeEvent keeps a shake
// setting and starts a copy of it when asked with its id.
#pragma once

#include <string>
#include <vector>

#include "battle/collision/info.h"
#include "battle/party/tuning_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbQuake final : public Component {
    BRAXO_OBJECT(mbQuake, Component)
  public:
    std::string m_Comment;
    Vector3 m_Position;  // this receiver's share of its object's offset

    void onLateUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbQuake>& type);

  private:
    bool m_Gone = false;
};

// The shake settings that the shake and its event holder share.
struct cQuakeSetting {
    static cTuningCurve FallingEnvelope();
    static std::vector<eCollisionLayer> DefaultTargetLayers();
    static std::vector<eCollisionLayer> DefaultAddLayers();
};

class mbEarthquake final : public Component {
    BRAXO_OBJECT(mbEarthquake, Component)
  public:
    static constexpr float MIN_CURVE_TIME = 0.01f;

    std::string m_Comment;
    cTuningCurve m_CurveX = cQuakeSetting::FallingEnvelope();  // envelope over normalised time
    cTuningCurve m_CurveY = cQuakeSetting::FallingEnvelope();
    cTuningCurve m_CurveZ = cQuakeSetting::FallingEnvelope();
    float m_CurveTime = 1;  // seconds
    Vector3 m_Scale{1, 0, 1};
    float m_LapTime = 0;
    float m_QuakeSpeed = 20;  // noise coordinate per second of shake time
    Vector3 m_Perlin{0, 0.3f, 0.6f};
    std::vector<Ref<GameObject>> m_TargetObj;
    std::vector<Ref<mbQuake>> m_Quakes;
    bool m_TimeFixed = true;
    std::vector<eCollisionLayer> m_TargetLayer = cQuakeSetting::DefaultTargetLayers();
    std::vector<eCollisionLayer> m_AddLayer = cQuakeSetting::DefaultAddLayers();

    // The offset at the current lap time; zero once the shake has run its time.
    Vector3 Offset() const;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbEarthquake>& type);

  private:
    void AttachToLayers();
    static Ref<GameObject> ShakeHolderOf(const Ref<GameObject>& container, const Ref<GameObject>& gameSpace);
    void ReleaseReceivers();
};

class mbEarthquakeEvent final : public Component {
    BRAXO_OBJECT(mbEarthquakeEvent, Component)
  public:
    std::string m_Comment;
    cTuningCurve m_CurveX = cQuakeSetting::FallingEnvelope();
    cTuningCurve m_CurveY = cQuakeSetting::FallingEnvelope();
    cTuningCurve m_CurveZ = cQuakeSetting::FallingEnvelope();
    float m_CurveTime = 1;
    Vector3 m_Scale{1, 0, 1};
    float m_QuakeSpeed = 20;
    Vector3 m_Perlin{0, 0.3f, 0.6f};
    std::vector<Ref<GameObject>> m_TargetObj;
    int32_t m_Id = 0;
    std::vector<eCollisionLayer> m_TargetLayer = cQuakeSetting::DefaultTargetLayers();
    Ref<mbEarthquake> m_Earthquake;  // the shake started last

    // Starts one more shake with these settings when `id` is this holder's id.
    void Earthquake(int id);

    static void describe(Type<mbEarthquakeEvent>& type);
};

}  // namespace Braxo::Play

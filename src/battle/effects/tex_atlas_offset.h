// Texture-atlas animation of one effect renderer: the main texture and the alpha set (decal and
// mask textures) each step through cells, scroll across cells and may be mirrored; without a
// renderer the scales and offsets are published for the owner (a trail) to apply.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Renderer;
class Material;
class Texture;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_TexAtlasOffset final : public Component {
    BRAXO_OBJECT(Eff_TexAtlasOffset, Component)
  public:
    Ref<GameObject> _Obj;
    int32_t _Partition_X = 1;
    float _Split_X = 1;
    int32_t _uvID_X = 0;
    int32_t _Partition_Y = 1;
    float _Split_Y = 1;
    int32_t _uvID_Y = 0;
    int32_t _Tex_ID = 0;
    bool _X_Tex_Reverse = false, _Y_Tex_Reverse = false;
    bool _Alpha_Partition_t = false;
    int32_t _Alpha_Partition_X = 0;
    float _Alpha_Split_X = 1;
    int32_t _Alpha_uvID_X = 0;
    int32_t _Alpha_Partition_Y = 0;
    float _Alpha_Split_Y = 1;
    int32_t _Alpha_uvID_Y = 0;
    int32_t _Alpha_Tex_ID = 0;
    bool _X_AlphaTex_Reverse = false, _Y_AlphaTex_Reverse = false;
    Ref<Texture> _base_change_tex, _mask_change_tex;
    bool _main_no_tex = false, _mask_no_tex = false;
    float _timeSpeed = 1;
    float _AtimeSpeed = 1;
    bool _UVTrigger = false;
    int32_t _CuvID = 0, _Alpha_CuvID = 0;
    bool _CuvID_Xtri = false, _CuvID_Ytri = false;
    bool _Alpha_CuvID_Xtri = false, _Alpha_CuvID_Ytri = false;
    Vector2 _Partition{1, 1};
    Vector2 _Split{1, 1};
    Vector2 _Alpha_Partition{1, 1};
    Vector2 _Alpha_Split{1, 1};
    bool _patternAnime = false, _patternAAnime = false;
    float _patternAnimeSpeed = 1, _patternAAnimeSpeed = 1;
    bool _patternLoopStop = false, _patternALoopStop = false;  // true restarts the pass

    // Run-time (the pattern lengths are authored as well: nothing else writes them).
    Vector2 _ext_Scale, _ext_Offset, _ext_AlphaScale, _ext_AlphaOffset;
    float time = 0;
    bool m_TimeStopInvalid = false;
    float m_Atime = 0;
    float _patterntime = 0, _patternAtime = 0;
    bool _patterntimeStop = false, _patternAtimeStop = false;
    int32_t _Tex_IDB = 0, _Alpha_Tex_IDB = 0;
    int32_t _Tex_IDstart = 0, _Alpha_Tex_IDstart = 0;
    Ref<Renderer> ren;
    Ref<Material> _mate;
    bool _MainTex = false, _DecalTex = false, _MaskTex = false;
    bool _UV_TimeStop = false;
    bool _AntialiasingNotCut = false;  // true cuts the shown width by the edge cut

    struct Step {
        float scale = 0, offset = 0;
    };
    // The column step along x and the row step along y (rows counted from the top).
    static Step TexOffX(int partition, int id, bool mirrored, int rate, float t, float split, bool cut);
    static Step TexOffY(int rows, int columns, int id, bool mirrored, int rate, float t, float split);

    void Reset();

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<Eff_TexAtlasOffset>& type);

  private:
    void ApplyAlpha(Vector2 scale, Vector2 offset, bool withScale);
    void AlphaSteps(float t, Step& x, Step& y) const;
};

}  // namespace Braxo::Play

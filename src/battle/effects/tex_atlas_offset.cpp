/*
 * Turns a cell number, a scroll rate and a time into texture scales and offsets, once for the main
 * texture and once for the decal and mask pair. Reset runs at start and on request: it settles the
 * layout, finds the renderer and material, writes scales and first offsets, and remembers the
 * start cells. onUpdate then advances the clocks, picks the current cells and rewrites only the
 * offsets, relying on the material and property flags that Reset stored. TexOffX and TexOffY do
 * the arithmetic for both. Without a renderer the same results go to the _ext_ fields.
 */
#include "battle/effects/tex_atlas_offset.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/effect_kit.h"
#include "engine/base/numbers.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

// The share of a cell trimmed from the shown width or height. kHalfCut has to stay half of it: the
// offset starts that far in, so an unmirrored cell loses the same margin on both sides, running
// from 0.012 to 0.988.
constexpr float kCut = 0.024f;
constexpr float kHalfCut = 0.012f;

// A partition of 0 or less would divide by zero; it counts as one cell.
float cells(int p) {
    return static_cast<float>(std::max(p, 1));
}

// The % operator keeps the sign of the dividend, so a negative remainder is moved up by b: -1 in 4
// gives 3, not -1.
int floorMod(int a, int b) {
    int r = a % b;
    return r < 0 ? r + b : r;
}

// The end test of a pattern pass: 1 / (length - start), a real division that is 0 for an empty pass.
float inverseSpan(int length, int start) {
    // A pass of length 8 from cell 0 gives 0.125, the time one cell is shown.
    const int span = length - start;
    return span != 0 ? 1.0f / static_cast<float>(span) : 0.0f;
}

}  // namespace

// A mirrored cell is drawn with a negative scale, so its offset starts one cell further on. With 4
// columns, cell 1, no scroll, a split of 1 and the cut on, the scale is 0.976 / 4 = 0.244 and the
// offset 1.012 / 4 = 0.253.
Eff_TexAtlasOffset::Step Eff_TexAtlasOffset::TexOffX(int partition, int id, bool mirrored, int rate, float t,
                                                     float split, bool cut) {
    const float P = cells(partition);
    const float c0 = cut ? kCut : 0.0f;
    Step s;
    s.scale = (mirrored ? -1.0f : 1.0f) * (1 - c0) / P * split;
    // Over t from 0 to 1 the position moves by rate cells. Taking off P * floor(c / P) wraps it
    // into the row in both directions: with 4 columns, 4.5 becomes 0.5 and -1 becomes 3.
    const float c = static_cast<float>(id) + static_cast<float>(rate) * t;
    s.offset = ((c - P * std::floor(c / P)) + (mirrored ? 1.0f : 0.0f) + kHalfCut) / P;
    return s;
}

Eff_TexAtlasOffset::Step Eff_TexAtlasOffset::TexOffY(int rows, int columns, int id, bool mirrored, int rate,
                                                     float t, float split) {
    const int Q = std::max(rows, 1);
    const int P = std::max(columns, 1);
    const float Qf = static_cast<float>(Q);
    Step s;
    s.scale = (mirrored ? -1.0f : 1.0f) * (1 - kCut) / Qf * split;
    // The first term is a multiple of Q and drops out, which leaves the row id / P wrapped into
    // the rows. With 4 rows and 4 columns, cell 6 gives 9 mod 4, row 1.
    const int r = floorMod((id % Q) * Q + id / P, Q);
    // Rows count from the top while the offset counts from the bottom, hence the 1 minus. Row 1 of
    // 4, unmirrored and at rest, gives 1 - 0.5 + 0.003 = 0.503.
    float o = 1 - (static_cast<float>(r) + 1) / Qf + (mirrored ? 1 / Qf : 0.0f) + kHalfCut / Qf +
              static_cast<float>(rate) * t / Qf;
    // 1 is added once, and only to a negative offset, as when the bottom row scrolls downwards:
    // -0.122 becomes 0.878.
    s.offset = o < 0 ? o + 1 : o;
    return s;
}

void Eff_TexAtlasOffset::onStart() {
    Reset();
}

// The alpha set has its own layout only with _Alpha_Partition_t; otherwise it follows the main
// texture's cells and rates. The caller has to pass the clock that belongs to the same choice.
void Eff_TexAtlasOffset::AlphaSteps(float t, Step& x, Step& y) const {
    if (_Alpha_Partition_t) {
        x = TexOffX(_Alpha_Partition_X, _Alpha_Tex_ID, _X_AlphaTex_Reverse, _Alpha_uvID_X, t, _Alpha_Split_X,
                    _AntialiasingNotCut);
        y = TexOffY(_Alpha_Partition_Y, _Alpha_Partition_X, _Alpha_Tex_ID, _Y_AlphaTex_Reverse, _Alpha_uvID_Y,
                    t, _Alpha_Split_Y);
    } else {
        x = TexOffX(_Partition_X, _Tex_ID, _X_Tex_Reverse, _uvID_X, t, _Split_X, _AntialiasingNotCut);
        y = TexOffY(_Partition_Y, _Partition_X, _Tex_ID, _Y_Tex_Reverse, _uvID_Y, t, _Split_Y);
    }
}

// Writes to the material when there is one and a renderer, and otherwise publishes to the
// _ext_Alpha fields. Only Reset passes withScale; the per-frame call passes an empty scale that
// must not be stored.
void Eff_TexAtlasOffset::ApplyAlpha(Vector2 scale, Vector2 offset, bool withScale) {
    if (auto* m = _mate.get(); m && ren) {
        for (const char* name : {"_DecalTex", "_MaskTex"}) {
            // The second letter tells the two names apart: D for the decal, otherwise the mask.
            // Reset has recorded which of them the material has.
            const bool has = name[1] == 'D' ? _DecalTex : _MaskTex;
            if (!has) continue;
            if (withScale) m->setTextureScale(name, scale);
            m->setTextureOffset(name, offset);
        }
    } else {
        if (withScale) _ext_AlphaScale = scale;
        _ext_AlphaOffset = offset;
    }
}

void Eff_TexAtlasOffset::Reset() {
    time = m_Atime = _patterntime = _patternAtime = 0;
    _patterntimeStop = _patternAtimeStop = false;
    // A 0 in one of these vectors means not set and keeps the separate field's value; the vectors
    // default to 1, so unless zeroed they override it.
    if (_Partition.x != 0) _Partition_X = toInt(_Partition.x);
    if (_Partition.y != 0) _Partition_Y = toInt(_Partition.y);
    if (_Split.x != 0) _Split_X = _Split.x;
    if (_Split.y != 0) _Split_Y = _Split.y;
    if (_Alpha_Partition.x != 0) _Alpha_Partition_X = toInt(_Alpha_Partition.x);
    if (_Alpha_Partition.y != 0) _Alpha_Partition_Y = toInt(_Alpha_Partition.y);
    if (_Alpha_Split.x != 0) _Alpha_Split_X = static_cast<float>(toInt(_Alpha_Split.x));
    if (_Alpha_Split.y != 0) _Alpha_Split_Y = static_cast<float>(toInt(_Alpha_Split.y));
    // With both ids 0 the main texture's authored scroll rates stay. Otherwise one axis at most
    // gets the rate and the other is cleared, with x winning when both switches are on.
    if (_CuvID != 0 || _Alpha_CuvID != 0) {
        if (_CuvID_Xtri) {
            _uvID_X = _CuvID;
            _uvID_Y = 0;
        } else {
            _uvID_X = 0;
            _uvID_Y = _CuvID_Ytri ? _CuvID : 0;
        }
    }
    if (_Alpha_CuvID_Xtri) {
        _Alpha_uvID_X = _Alpha_CuvID;
        _Alpha_uvID_Y = 0;
    } else {
        _Alpha_uvID_X = 0;
        _Alpha_uvID_Y = _Alpha_CuvID_Ytri ? _Alpha_CuvID : 0;
    }
    // The texture swaps go to the renderer on this component's own object, whereas the scales and
    // offsets go to the one on _Obj. The removals come last, so _main_no_tex wins over
    // _base_change_tex.
    if (auto own = getComponent<Renderer>()) {
        if (auto mat = own->material()) {
            if (_base_change_tex) mat->setTexture("_MainTex", _base_change_tex);
            if (_mask_change_tex) mat->setTexture("_MaskTex", _mask_change_tex);
            if (_main_no_tex) mat->setTexture("_MainTex", Ref<Texture>());
            if (_mask_no_tex) mat->setTexture("_MaskTex", Ref<Texture>());
        }
    }
    // Only ever raised here, so a trigger that was authored as true stays on without any rate.
    if (_uvID_X + _uvID_Y != 0 || _Alpha_uvID_X + _Alpha_uvID_Y != 0) _UVTrigger = true;
    // Rate 0 and time 0 give the resting place of the start cell, before any scrolling.
    const Step x = TexOffX(_Partition_X, _Tex_ID, _X_Tex_Reverse, 0, 0, _Split_X, _AntialiasingNotCut);
    const Step y = TexOffY(_Partition_Y, _Partition_X, _Tex_ID, _Y_Tex_Reverse, 0, 0, _Split_Y);
    ren = _Obj ? _Obj->getComponent<Renderer>() : Ref<Renderer>();
    if (auto* r = ren.get()) {
        _mate = r->material();
        auto* m = _mate.get();
        _MainTex = m && m->hasProperty("_MainTex");
        _DecalTex = m && m->hasProperty("_DecalTex");
        _MaskTex = m && m->hasProperty("_MaskTex");
        if (_MainTex) {
            m->setTextureScale("_MainTex", {x.scale, y.scale});
            m->setTextureOffset("_MainTex", {x.offset, y.offset});
        }
    } else {
        // Dropping the material also sends the ApplyAlpha call below down its publishing branch.
        _mate = {};
        _ext_Scale = {x.scale, y.scale};
        _ext_Offset = {x.offset, y.offset};
    }
    Step ax, ay;
    if (_Alpha_Partition_t) {
        ax = TexOffX(_Alpha_Partition_X, _Alpha_Tex_ID, _X_AlphaTex_Reverse, 0, 0, _Alpha_Split_X,
                     _AntialiasingNotCut);
        ay = TexOffY(_Alpha_Partition_Y, _Alpha_Partition_X, _Alpha_Tex_ID, _Y_AlphaTex_Reverse, 0, 0,
                     _Alpha_Split_Y);
    } else {
        ax = x;
        ay = y;
    }
    ApplyAlpha({ax.scale, ay.scale}, {ax.offset, ay.offset}, true);
    // Patterns count from the cells held at this moment, so a new _Tex_ID has to be set before
    // Reset is called.
    _Tex_IDstart = _Tex_ID;
    _Alpha_Tex_IDstart = _Alpha_Tex_ID;
}

void Eff_TexAtlasOffset::onUpdate() {
    float dt = _UV_TimeStop ? 0.0f : EffectKit::FrameTime();
    // m_TimeStopInvalid lets this effect run on through a time stop; _UV_TimeStop freezes it
    // regardless.
    if (!m_TimeStopInvalid && EffectKit::TimeStopped()) dt = 0;
    if (_patternAnime) {
        // _patternAnimeSpeed is a duration: at 2, the pattern time takes two seconds to grow by 1.
        if (!_patterntimeStop) _patterntime += dt / _patternAnimeSpeed;
        _Tex_ID = _Tex_IDstart +
                  std::min(toInt(static_cast<float>(_Tex_IDB) * _patterntime), _Tex_IDB + _Tex_IDstart);
        // The pass runs one cell's time beyond 1 so that the last cell is shown too. From cell 0
        // with _Tex_IDB 8, time 0.5 shows cell 4, time 1 shows cell 8, and the pass ends at 1.125.
        if (_patterntime - inverseSpan(_Tex_IDB, _Tex_IDstart) >= 1) {
            if (_patternLoopStop)
                _patterntime = 0;
            else
                _patterntimeStop = true;
        }
    }
    // With no pattern and no scroll the offsets written by Reset still hold, so the frame ends
    // here.
    if (!_patternAnime && !_patternAAnime && !_UVTrigger) return;
    if (_patternAAnime) {
        if (!_patternAtimeStop) _patternAtime += dt / _patternAAnimeSpeed;
        _Alpha_Tex_ID =
            _Alpha_Tex_IDstart + std::min(toInt(static_cast<float>(_Alpha_Tex_IDB) * _patternAtime),
                                          _Alpha_Tex_IDB + _Alpha_Tex_IDstart);
    }
    if (_patternAtime - inverseSpan(_Alpha_Tex_IDB, _Alpha_Tex_IDstart) >= 1) {
        if (_patternALoopStop)
            _patternAtime = 0;
        else
            _patternAtimeStop = true;
    }
    if (_UVTrigger) {
        time += dt * _timeSpeed;
        m_Atime += dt * _AtimeSpeed;
        // Both clocks jump to the far end for their direction and drop the excess: 1.01 running
        // forwards becomes 0, and -0.01 running backwards becomes 1.
        if (time >= 1 || time < 0) time = _timeSpeed >= 0 ? 0.0f : 1.0f;
        if (m_Atime >= 1 || m_Atime < 0) m_Atime = _AtimeSpeed >= 0 ? 0.0f : 1.0f;
    }
    const Step x =
        TexOffX(_Partition_X, _Tex_ID, _X_Tex_Reverse, _uvID_X, time, _Split_X, _AntialiasingNotCut);
    const Step y = TexOffY(_Partition_Y, _Partition_X, _Tex_ID, _Y_Tex_Reverse, _uvID_Y, time, _Split_Y);
    // The renderer is looked up again each frame, but _mate and the property flags date from
    // Reset, so a changed material needs another Reset.
    ren = _Obj ? _Obj->getComponent<Renderer>() : Ref<Renderer>();
    if (!ren) {
        _ext_Offset = {x.offset, y.offset};
    } else if (_MainTex && _mate) {
        _mate->setTextureOffset("_MainTex", {x.offset, y.offset});
    }
    Step ax, ay;
    // An alpha set that shares the main layout also shares its clock, which keeps the two
    // scrolling together.
    AlphaSteps(_Alpha_Partition_t ? m_Atime : time, ax, ay);
    ApplyAlpha({}, {ax.offset, ay.offset}, false);
}

// Registers the authored fields by name, with the clock time among them. The _ext_ results, the
// pattern clocks and the renderer and material references are left out, since Reset and onUpdate
// fill them.
void Eff_TexAtlasOffset::describe(Type<Eff_TexAtlasOffset>& type) {
    using T = Eff_TexAtlasOffset;
    type.link("_Obj", &T::_Obj);
    type.field("_Partition_X", &T::_Partition_X);
    type.field("_Split_X", &T::_Split_X);
    type.field("_uvID_X", &T::_uvID_X);
    type.field("_Partition_Y", &T::_Partition_Y);
    type.field("_Split_Y", &T::_Split_Y);
    type.field("_uvID_Y", &T::_uvID_Y);
    type.field("_Tex_ID", &T::_Tex_ID);
    type.field("_X_Tex_Reverse", &T::_X_Tex_Reverse);
    type.field("_Y_Tex_Reverse", &T::_Y_Tex_Reverse);
    type.field("_Alpha_Partition_t", &T::_Alpha_Partition_t);
    type.field("_Alpha_Partition_X", &T::_Alpha_Partition_X);
    type.field("_Alpha_Split_X", &T::_Alpha_Split_X);
    type.field("_Alpha_uvID_X", &T::_Alpha_uvID_X);
    type.field("_Alpha_Partition_Y", &T::_Alpha_Partition_Y);
    type.field("_Alpha_Split_Y", &T::_Alpha_Split_Y);
    type.field("_Alpha_uvID_Y", &T::_Alpha_uvID_Y);
    type.field("_Alpha_Tex_ID", &T::_Alpha_Tex_ID);
    type.field("_X_AlphaTex_Reverse", &T::_X_AlphaTex_Reverse);
    type.field("_Y_AlphaTex_Reverse", &T::_Y_AlphaTex_Reverse);
    type.link("_base_change_tex", &T::_base_change_tex);
    type.link("_mask_change_tex", &T::_mask_change_tex);
    type.field("_main_no_tex", &T::_main_no_tex);
    type.field("_mask_no_tex", &T::_mask_no_tex);
    type.field("_timeSpeed", &T::_timeSpeed);
    type.field("_AtimeSpeed", &T::_AtimeSpeed);
    type.field("_UVTrigger", &T::_UVTrigger);
    type.field("_CuvID", &T::_CuvID);
    type.field("_Alpha_CuvID", &T::_Alpha_CuvID);
    type.field("_CuvID_Xtri", &T::_CuvID_Xtri);
    type.field("_CuvID_Ytri", &T::_CuvID_Ytri);
    type.field("_Alpha_CuvID_Xtri", &T::_Alpha_CuvID_Xtri);
    type.field("_Alpha_CuvID_Ytri", &T::_Alpha_CuvID_Ytri);
    type.field("_Partition", &T::_Partition);
    type.field("_Split", &T::_Split);
    type.field("_Alpha_Partition", &T::_Alpha_Partition);
    type.field("_Alpha_Split", &T::_Alpha_Split);
    type.field("_patternAnime", &T::_patternAnime);
    type.field("_patternAAnime", &T::_patternAAnime);
    type.field("_patternAnimeSpeed", &T::_patternAnimeSpeed);
    type.field("_patternAAnimeSpeed", &T::_patternAAnimeSpeed);
    type.field("_patternLoopStop", &T::_patternLoopStop);
    type.field("_patternALoopStop", &T::_patternALoopStop);
    type.field("time", &T::time);
    type.field("m_TimeStopInvalid", &T::m_TimeStopInvalid);
    type.field("_Tex_IDB", &T::_Tex_IDB);
    type.field("_Alpha_Tex_IDB", &T::_Alpha_Tex_IDB);
    type.field("_UV_TimeStop", &T::_UV_TimeStop);
    type.field("_AntialiasingNotCut", &T::_AntialiasingNotCut);
    type.method("Reset", &T::Reset);
}

}  // namespace Braxo::Play

// The parameter schema tables of the stage script's entries, in each version of the editor's data
// format. Each table is written as its rows of labels, the kind most of its parameters have, the
// labels of the other kinds, and the positions of the launch-pattern references; the ranges and
// defaults follow from the kind and the label.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>

#include "devtools/string_int.h"

namespace Braxo::Tool {

// Renumbers the launch-pattern references in one entry's parameters after patterns were inserted
// or removed at index first. A positive shift moves references from first on upward: with shift 3
// and first 5, a 5 becomes 8 and a 4 stays. A negative shift removes that many patterns: with
// shift -2 and first 5, references 5 and 6 become -1, while 7 becomes 5.
void cStringInt::UpdateBulletPattern(const Row* row, std::vector<float>* params, int shift, int first) {
    // A row is null for an action without a description, so such entries pass through unchanged.
    if (!row || !params) return;
    // The stored parameters may be fewer or more than the row describes; only positions that both
    // have are touched.
    const size_t n = std::min(row->size(), params->size());
    for (size_t i = 0; i < n; ++i) {
        // The kind alone decides what is renumbered. A pattern parameter that a table describes as
        // StringPopUp is passed over here.
        if ((*row)[i].kind() != eStringIntType::BulletPtrPopUp) continue;
        float& value = (*params)[i];
        // -1 means no pattern and must stay so, whatever first and shift are.
        if (value == -1) continue;
        const int v = static_cast<int>(value);
        // This test has to come before the plain shift, because references to removed patterns
        // also satisfy v >= first. Otherwise they would slide onto patterns that have nothing to
        // do with them. The removed range is first up to, but not including, first - shift.
        if (shift < 0 && v >= first && v < first - shift) {
            value = -1;
        } else if (v >= first) {
            value = value + static_cast<float>(shift);
        }
    }
}

namespace {

using K = eStringIntType;
using Labels = std::vector<std::string>;

// Says which table is being built, because one label can have other limits in another table. "攻撃力"
// runs from 1 to 9999999 with default 100 in Gimmick092, but from 1 to 1000000 with default 1 in
// Stage092.
enum class Which {
    Zako090,
    Boss090,
    Boss091,
    Gimmick090,
    Gimmick092,
    ZakoGimmick090,
    ZakoGimmick092,
    Special092,
    Stage092
};

// The limits and the starting value of a slider, in the order used by the braces below: {0, 512,
// 100} starts at 100.
struct Range {
    float min, max, def;
};

// Finds a fragment anywhere in a label. Half-width and full-width signs are different text, which
// is why callers test both "%" and "％".
bool has(std::string_view label, std::string_view part) {
    return label.find(part) != std::string_view::npos;
}

// Sliders whose ranges the design gives, then the few patterns the rest follow.
Range sliderRange(Which table, int action, const std::string& label, size_t position) {
    // The first match wins, so the exact labels for single tables come before the general
    // fragments at the end. Labels are compared whole, including colons, spaces and full-width
    // digits: rewording one in a table silently moves it to another range.
    const bool boss = table == Which::Boss090 || table == Which::Boss091;
    if (boss) {
        if (label == "移動する座標X:" || label == "移動する座標:X:" ||
            label == "８の字移動する中心の横座標X:" || label == "8の字移動する中心の横座標(X):")
            return {-287, 287, 0};
        // The two boss versions differ here: this spelling, from Boss090, gets -287 to 287
        // starting at 0, while the Boss091 spelling below gets -512 to 512 starting at 256.
        if (label == "移動する時の座標:Z:" && table == Which::Boss090) return {-287, 287, 0};
        if (label == "移動する座標Z:" || label == "移動する座標:Z:" || label == "移動する時の座標Z:")
            return {-512, 512, 256};
        if (label == "８の字移動する中心の縦座標Z:" || label == "8の字移動する中心の縦座標(Z):")
            return {-512, 512, 190};
        if (label == "８の字移動の縦幅:" || label == "8の字移動の縦幅:") return {0, 512, 100};
        if (label == "８の字移動の横幅:" || label == "8の字移動の横幅:") return {0, 287, 200};
    }
    if (table == Which::Boss091) {
        // The two areas share their limits and differ by default only in X, -270 against 70. The W
        // and H labels carry no colon in the table, so they have none here either.
        if (label == "範囲1:X:") return {-512, 512, -270};
        if (label == "範囲2:X:") return {-512, 512, 70};
        if (label == "範囲1:Y:" || label == "範囲2:Y:") return {-1024, 1024, 200};
        if (label == "範囲1:W" || label == "範囲2:W") return {0, 1024, 200};
        if (label == "範囲1:H" || label == "範囲2:H") return {0, 1024, 300};
        if (label == "形態(外見)") return {0, 999, 0};
        if (label == "形態(パラメータ)") return {1, 999, 1};
    }
    if (table == Which::Special092) {
        if (label == "エリア1X") return {-300, 300, -208};
        if (label == "エリア2X") return {-300, 300, 108};
        if (label == "エリア1Y" || label == "エリア2Y") return {-512, 512, 120};
        if (label == "エリア1W" || label == "エリア2W") return {0, 600, 100};
        if (label == "エリア1H" || label == "エリア2H") return {0, 1024, 40};
    }
    if (label == "ザコの発生回数:" && (table == Which::Gimmick090 || table == Which::Gimmick092))
        return {1, 65536, 1};
    // These large limits are whole numbers that a float still holds exactly: 9999999 lies below
    // 2^24, which is 16777216.
    if (label == "攻撃力" && table == Which::Gimmick092) return {1, 9999999, 100};
    if (label == "攻撃力" && table == Which::Stage092) return {1, 1000000, 1};
    if (label == "ライフ" && table == Which::Gimmick092) {
        // The same label varies by action. Actions 27 and 28 may go up to 100000000, the others to
        // 1000000. The default is 50 for action 20, 5 for action 27 and 100 otherwise, so action
        // 28 has the high limit with the usual default.
        const float max = action == 27 || action == 28 ? 100000000.0f : 1000000.0f;
        const float def = action == 20 ? 50.0f : action == 27 ? 5.0f : 100.0f;
        return {1, max, def};
    }
    if (table == Which::Stage092) {
        // Built on the first call that gets here and kept, so later labels only pay for the
        // lookup. A label that is not in it, such as a new stage parameter, goes on to the
        // fragments below.
        static const std::map<std::string, Range, std::less<>> stage{
            {"開始位置(通常)", {-10, 10, -0.3f}}, {"終了位置(通常)", {-10, 10, 0.8f}},
            {"開始位置(軽減)", {-10, 10, 0.5f}},  {"終了位置(軽減)", {-10, 10, 1.5f}},
            {"穴の半径(通常)", {0.1f, 1, 0.4f}},  {"グラデーションの幅(通常)", {0, 1, 0.3f}},
            {"穴の半径(軽減)", {0.1f, 1, 0.4f}},  {"グラデーションの幅(軽減)", {0, 1, 0.3f}},
        };
        if (auto it = stage.find(label); it != stage.end()) return it->second;
    }
    (void)position;
    // The order of these fragments matters for labels that hold more than one. "移動速度変化を開始するタイミング①"
    // contains both the speed and the timing fragment and takes the speed range, 0 to 256 with
    // default 1, because speed is tested first.
    if (has(label, "角度") || has(label, "向き")) return {0, 360, 0};
    if (has(label, "速度")) return {0, 256, 1};
    if (has(label, "%") || has(label, "％") || has(label, "比率") || has(label, "確率")) return {0, 100, 0};
    if (has(label, "時間") || has(label, "タイミング") || has(label, "間隔")) return {0, 60, 0};
    // A label with no known fragment, such as "回転移動半径:", gets the no-range limits and default 0.
    return {cStringInt::kNoRangeMin, cStringInt::kNoRangeMax, 0};
}

// Turns a label and its already chosen kind into a parameter description. Sliders take their range
// from sliderRange; the other kinds have their limits here, with exceptions by label, table or
// action. The plain form passes no limits and leaves them to the constructor of cStringInt.
cStringInt describeParameter(Which table, int action, const std::string& label, K kind, size_t position) {
    auto ranged = [&](float min, float max, float def) { return cStringInt(label, kind, min, max, def); };
    auto plain = [&] { return cStringInt(label, kind); };
    switch (kind) {
        case K::FloatSlider:
        case K::IntSlider: {
            const Range r = sliderRange(table, action, label, position);
            return ranged(r.min, r.max, r.def);
        }
        case K::StringPopUp:
            if (label == "停止を地面基準にするか画面基準にするか:") return ranged(0, 1, 0);
            if (label == "表示を地面基準にするか画面基準にするか") return ranged(0, 1, 1);
            if (label == "移動方向" || label == "起動条件") return ranged(0, 3, 0);
            // The 090 gimmick tables list pattern parameters as StringPopUp and give no reference
            // positions, so their limits are set here and not under BulletPtrPopUp.
            // UpdateBulletPattern therefore does not renumber them.
            if (label == "使用する弾発射パターン:" && table == Which::Gimmick090) return ranged(1, 256, 1);
            if ((label == "打ち返し弾発射パターン:" || label == "地雷から発生した弾の弾発射パターン:") &&
                table == Which::ZakoGimmick090)
                return ranged(0, 256, 0);
            return plain();
        case K::ElementPopUp:
            // These two tables do not offer 0 as an element. The remaining ones do, and there the
            // label decides whether the default is 0 or 1.
            if (table == Which::ZakoGimmick092 || table == Which::Special092) return ranged(1, 5, 1);
            if (label == "ダメージ障害物の属性" || label == "地雷の属性" || label == "弓発射装置の属性" ||
                label == "レーザーの属性")
                return ranged(0, 5, 0);
            return ranged(0, 5, 1);
        case K::Toggle:
            // Switches start off except for these. The two leading spaces belong to the label, and
            // the loop switch of Boss090, written without them, starts at 0.
            if ((label == "  ループスイッチ:" && table == Which::Boss091) || label == "チュートリアル専用" ||
                label == "ストーリー専用")
                return ranged(0, 1, 1);
            return ranged(0, 1, 0);
        case K::MotionPopUp:
            if (table == Which::Zako090) return ranged(0, 256, 0);
            return plain();
        case K::StopDirPopUp:
            return ranged(0, 2, 2);
        case K::Float:
            // Applies to the spelling listed as Float in Gimmick092. The other spelling, "確率％:",
            // remains a slider and gets the same 0 to 100 from sliderRange.
            if (label == "確率[%]") return ranged(0, 100, 0);
            return plain();
        case K::Int:
            if (label == "場面") return ranged(1, 10000000, 1);
            return plain();
        case K::BulletPtrPopUp:
            // The lowest value depends on whether an entry may go without a pattern. Boss091 and
            // actions 2 to 4 of Zako090 start at -1, the value UpdateBulletPattern treats as no
            // reference. Zako090 actions 1 and 5 and the 092 gimmick tables start at 1.
            if (table == Which::Boss090) return ranged(0, 256, 0);
            if (table == Which::Boss091 || (table == Which::Zako090 && action >= 2 && action <= 4))
                return ranged(-1, 256, -1);
            return ranged(1, 256, 1);
        case K::GridToggles:
            return ranged(0, 65535, 0);
        case K::MoveDirection:
            // The wall direction is the one label here that starts at 3. Its label also contains
            // the fragment "向き", but the range of 0 to 360 does not apply since this kind never
            // reaches sliderRange.
            return ranged(0, 3, label == "壁の向き" ? 3 : 0);
        case K::OrbType:
            return ranged(0, 5, 0);
        case K::SubIndex:
        case K::BossBattleMode:
            return plain();
    }
    // Reached only by a kind that has no case above.
    return plain();
}

// The source form of one table, read by build. A parameter's kind is settled in three steps, the
// later overriding the earlier: common, then the label's entry in kinds, then a position in
// patternRefs. Actions count from 1 and positions within a row from 0.
struct TableSpec {
    Which which;
    std::vector<Labels> rows;  // a row without labels has no description
    K common = K::FloatSlider;
    // Applies to the whole table: a label listed here gets its kind in each row where it occurs,
    // and twice in a row where it is repeated.
    std::vector<std::pair<K, Labels>> kinds;
    std::map<int, std::vector<int>> patternRefs;  // action -> positions of the pattern references
};

// Expands a spec into the table that the editor reads. For action 1 of Zako090, six labels come
// in; position 3 is listed as a reference, so the fourth becomes a BulletPtrPopUp from 1 to 256,
// the two labels found in kinds become a motion and a toggle, and the rest stay sliders.
cStringInt::Table build(const TableSpec& spec) {
    std::map<std::string, K, std::less<>> kindOf;
    // A label listed under two kinds would keep the later one. A spelling that matches no label in
    // the rows has no effect and raises no error.
    for (const auto& [kind, labels] : spec.kinds)
        for (const auto& label : labels) kindOf[label] = kind;
    cStringInt::Table table;
    for (size_t r = 0; r < spec.rows.size(); ++r) {
        const Labels& labels = spec.rows[r];
        if (labels.empty()) {
            // The null keeps later rows in place, since a row's index is its action less one.
            // Leaving it out would give the following actions the wrong parameters.
            table.push_back(nullptr);
            continue;
        }
        const int action = static_cast<int>(r) + 1;
        std::vector<int> refs;
        if (auto it = spec.patternRefs.find(action); it != spec.patternRefs.end()) refs = it->second;
        auto row = std::make_shared<cStringInt::Row>();
        for (size_t i = 0; i < labels.size(); ++i) {
            K kind = spec.common;
            if (auto it = kindOf.find(labels[i]); it != kindOf.end()) kind = it->second;
            // Checked last, so the position beats the label's kind. Positions are plain numbers: a
            // label added ahead of a reference means raising its position in patternRefs by one,
            // or the wrong parameter is treated as a pattern. A position past the row's end is
            // ignored.
            if (std::find(refs.begin(), refs.end(), static_cast<int>(i)) != refs.end())
                kind = K::BulletPtrPopUp;
            row->push_back(describeParameter(spec.which, action, labels[i], kind, i));
        }
        table.push_back(std::move(row));
    }
    return table;
}

// Four pattern-reference pairs and their numbers, as the later boss tables name them.
Labels bossPatternPairs() {
    // Eight labels in a fixed order, the two patterns of a pair side by side. The boss rows that
    // use them list eight consecutive reference positions, so a change in number here has to be
    // carried over there.
    return {"使用する弾発射パターン①1:", "使用する弾発射パターン②1:", "使用する弾発射パターン①2:",
            "使用する弾発射パターン②2:", "使用する弾発射パターン①3:", "使用する弾発射パターン②3:",
            "使用する弾発射パターン①4:", "使用する弾発射パターン②4:"};
}

// Puts label lists together in the order given. Reference positions count through the joined
// result and not within a part.
Labels join(std::initializer_list<Labels> parts) {
    Labels out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Labels orbDraws(std::string_view orb, std::string_view chance) {
    Labels out;
    // Gives six pairs, twelve labels in turn: orb, chance, orb, chance and so on. The labels
    // repeat, so only their position tells one draw from another.
    for (int i = 0; i < 6; ++i) {
        out.emplace_back(orb);
        out.emplace_back(chance);
    }
    return out;
}

// Fills the tables one by one. The labels are more than display text: they are also the keys by
// which kinds and ranges are found, so an edit to one has to be repeated in the kind lists and in
// the range checks above. A new action goes at the end of its table, because the order of rows
// gives the action numbers.
cParameterSchemas makeSchemas() {
    cParameterSchemas s;

    // Action 5 writes its labels without the closing colon, so the switch that faces the player is
    // listed under Toggle in both spellings.
    s.m_ZakoTable090 = build(
        {Which::Zako090,
         {
             {"移動する角度:", "移動速度:", "攻撃開始タイミング:", "使用する弾発射パターン:",
              "移動中のモーション:", "プレイヤー方向を向くスイッチ:"},
             {"移動する角度:", "移動方向が変化するまでの時間:", "移動方向をプレイヤー方向へ変化させる頻度:",
              "移動方向をプレイヤー方向へ変化させる際の最大角度:", "移動方向を変化させ続ける時間:",
              "移動速度:", "攻撃開始タイミング:", "使用する弾発射パターン:",
              "直線移動時に使用するモーション:", "誘導移動時に使用するモーション:"},
             {"移動初速度:", "出現後の移動角度:", "停止を地面基準にするか画面基準にするか:",
              "停止タイミング:", "停止している時間:", "移動再開する角度:", "移動再開した際の最高移動速度:",
              "移動再開した際に最高移動速度になるまでにかかる時間:", "攻撃開始タイミング:",
              "使用する弾発射パターン:", "移動中に使用するモーション:", "停止中に使用するモーション:"},
             {"移動する角度:", "移動方向を変化させる開始タイミング:", "移動方向の変化が終わるまでの時間:",
              "プレイヤー方向への誘導スイッチ", "移動方向の最終的な変化角度:", "移動速度:",
              "移動速度変化を開始するタイミング①", "移動速度変化し終わるまでの時間①",
              "最終的な移動速度変化量①", "移動速度変化を開始するタイミング②",
              "移動速度変化し終わるまでの時間②", "最終的な移動速度変化量②", "攻撃開始タイミング:",
              "使用する弾発射パターン:", "使用するモーション:", "プレイヤー方向を向くスイッチ:"},
             {"攻撃後の待機時間", "移動速度", "使用する弾発射パターン", "プレイヤー方向を向くスイッチ"},
         },
         K::FloatSlider,
         {{K::StringPopUp, {"停止を地面基準にするか画面基準にするか:"}},
          {K::Toggle,
           {"プレイヤー方向を向くスイッチ:", "プレイヤー方向への誘導スイッチ",
            "プレイヤー方向を向くスイッチ"}},
          {K::MotionPopUp,
           {"移動中のモーション:", "直線移動時に使用するモーション:", "誘導移動時に使用するモーション:",
            "移動中に使用するモーション:", "停止中に使用するモーション:", "使用するモーション:"}}},
         {{1, {3}}, {2, {7}}, {3, {9}}, {4, {13}}, {5, {2}}}});

    // Follows the eight pattern labels in actions 1 to 4; action 5 has neither. As it comes after
    // the patterns, a change here leaves their positions alone.
    const Labels bossTail = {"形態(外見)", "形態(パラメータ)", "ボス戦モード"};
    // The reference positions begin where the labels ahead of the patterns end: 12 such labels in
    // action 1 give 12 to 19, 14 in action 2 give 14 to 21, 10 in action 3 give 10 to 17, and 13
    // in action 4 give 13 to 20.
    s.m_BossTable091 =
        build({Which::Boss091,
               {
                   join({{"減速移動スイッチ:", "移動速度:", "移動中のモーション:", "  ループスイッチ:",
                          "移動中の向き:", "  角度指定:", "移動後の停止中に攻撃を始めるまでの時間:",
                          "移動後の停止中の攻撃モーション:", "  ループスイッチ:", "移動後の停止時の向き:",
                          "  角度指定:", "移動後の攻撃で弾発射終了後の待機時間:"},
                         bossPatternPairs(),
                         bossTail,
                         {"範囲1:X:", "範囲1:Y:", "範囲1:W", "範囲1:H", "範囲2:X:", "範囲2:Y:", "範囲2:W",
                          "範囲2:H", "特定モーションで方向変化しない"}}),
                   join({{"減速移動スイッチ:", "移動速度:", "移動する座標X:", "移動する座標Z:",
                          "移動中のモーション:", "  ループスイッチ:", "移動中の向き:", "  角度指定:",
                          "移動後の停止中に攻撃を始めるまでの時間:", "移動後の停止中の攻撃モーション:",
                          "  ループスイッチ:", "移動後の停止時の向き:", "  角度指定:",
                          "移動後の攻撃で弾発射終了後の待機時間:"},
                         bossPatternPairs(),
                         bossTail,
                         {"特定モーションで方向変化しない"}}),
                   join({{"移動速度:", "８の字移動する中心の縦座標Z:", "８の字移動する中心の横座標X:",
                          "８の字移動の縦幅:", "８の字移動の横幅:", "８の字移動中のモーション:",
                          "  ループスイッチ:", "８の字移動中の向き:", "  角度指定:",
                          "弾発射終了後の待機時間:", "使用する弾発射パターン1:", "使用する弾発射パターン2:",
                          "使用する弾発射パターン3:", "使用する弾発射パターン4:", "使用する弾発射パターン5:",
                          "使用する弾発射パターン6:", "使用する弾発射パターン7:", "使用する弾発射パターン8:"},
                         bossTail,
                         {"特定モーションで方向変化しない"}}),
                   join({{"減速移動スイッチ:", "移動速度:", "移動する時の座標Z:", "移動中のモーション:",
                          "  ループスイッチ:", "移動中の向き:", "  角度指定:",
                          "移動後の停止中に攻撃を始めるまでの時間:", "移動後の停止中の攻撃モーション:",
                          "  ループスイッチ:", "移動後の停止時の向き:", "  角度指定:",
                          "移動後の攻撃で弾発射終了後の待機時間:"},
                         bossPatternPairs(),
                         bossTail,
                         {"特定モーションで方向変化しない"}}),
                   {"移動速度", "移動方向(角度)"},
               },
               K::FloatSlider,
               {{K::IntSlider,
                 {"形態(外見)", "形態(パラメータ)", "移動する座標X:", "移動する座標Z:",
                  "８の字移動する中心の縦座標Z:", "８の字移動する中心の横座標X:", "移動する時の座標Z:"}},
                {K::Toggle, {"減速移動スイッチ:", "  ループスイッチ:", "特定モーションで方向変化しない"}},
                {K::MotionPopUp,
                 {"移動中のモーション:", "移動後の停止中の攻撃モーション:", "８の字移動中のモーション:"}},
                {K::StopDirPopUp, {"移動中の向き:", "移動後の停止時の向き:", "８の字移動中の向き:"}},
                {K::BossBattleMode, {"ボス戦モード"}}},
               {{1, {12, 13, 14, 15, 16, 17, 18, 19}},
                {2, {14, 15, 16, 17, 18, 19, 20, 21}},
                {3, {10, 11, 12, 13, 14, 15, 16, 17}},
                {4, {13, 14, 15, 16, 17, 18, 19, 20}}}});

    // The last two of these eight labels are the pattern references, at offsets 6 and 7. Action 1
    // puts six labels ahead of them, which gives positions 12 and 13; action 2 puts eight, which
    // gives 14 and 15; action 4 puts seven, which gives 13 and 14.
    const Labels stopAndAttack090 = {"移動後の停止中に攻撃を始めるまでの時間:",
                                     "移動後の停止中の攻撃モーション:",
                                     "ループスイッチ:",
                                     "移動後の停止時の向き:",
                                     "移動後の停止時の向き:角度指定:",
                                     "移動後の攻撃で弾発射終了後の待機時間:",
                                     "使用する弾発射パターン①:",
                                     "使用する弾発射パターン②:"};
    s.m_BossTable090 = build(
        {Which::Boss090,
         {
             join({{"減速移動スイッチ:", "移動速度:", "移動中のモーション:", "ループスイッチ:",
                    "移動中の向き:", "移動中の向き:角度指定:"},
                   stopAndAttack090}),
             join({{"減速移動スイッチ:", "移動速度:", "移動する座標:X:", "移動する座標:Z:",
                    "移動中のモーション:", "ループスイッチ:", "移動中の向き:", "移動中の向き:角度指定:"},
                   stopAndAttack090}),
             {"移動速度:", "8の字移動する中心の縦座標(Z):", "8の字移動する中心の横座標(X):",
              "8の字移動の縦幅:", "8の字移動の横幅:", "8の字移動中のモーション:", "ループスイッチ:",
              "8の字移動中の向き:", "8の字移動中の向き:角度指定:", "弾発射終了時の待機時間:",
              "使用する弾発射パターン:"},
             join({{"減速移動スイッチ:", "移動速度:", "移動する時の座標:Z:", "移動中のモーション:",
                    "ループスイッチ:", "移動中の向き:", "移動中の向き:角度指定:"},
                   stopAndAttack090}),
         },
         K::FloatSlider,
         {{K::IntSlider,
           {"移動する座標:X:", "移動する座標:Z:", "8の字移動する中心の縦座標(Z):",
            "8の字移動する中心の横座標(X):", "8の字移動の縦幅:", "8の字移動の横幅:", "移動する時の座標:Z:"}},
          {K::Toggle, {"減速移動スイッチ:", "ループスイッチ:"}},
          {K::MotionPopUp,
           {"移動中のモーション:", "移動後の停止中の攻撃モーション:", "8の字移動中のモーション:"}},
          {K::StopDirPopUp, {"移動中の向き:", "移動後の停止時の向き:", "8の字移動中の向き:"}}},
         {{1, {12, 13}}, {2, {14, 15}}, {3, {10}}, {4, {13, 14}}}});

    // The pattern reference is at offset 5. Action 7 starts with this list and refers to 5, while
    // action 24 puts a life value in front and refers to 6.
    const Labels chest = {"解除タイマーがMAXになるまでに必要な時間:",
                          "アイテムが飛び出し落下する地点の範囲の半径",
                          "宝箱になる確率(%)",
                          "攻撃後の待機時間:",
                          "移動速度:",
                          "使用する弾発射パターン:",
                          "(ミミック専用)移動を行う回数:",
                          "(ミミック専用)プレイヤー方向を向くスイッチ",
                          "抽選回数(0ならオーブ抽選)",
                          "オーブ抽選枠"};
    // Close to the list above, but its labels end in a colon throughout and its last two differ.
    // The kind lists therefore carry both spellings of the shared labels. The pattern is again at
    // offset 5, as actions 29 and 30 expect.
    const Labels mimic = {"解除タイマーがMAXになるまでに必要な時間:",
                          "アイテムが飛び出し落下する地点の範囲の半径:",
                          "宝箱になる確率(%):",
                          "攻撃後の待機時間:",
                          "移動速度:",
                          "使用する弾発射パターン:",
                          "(ミミック専用)移動を行う回数:",
                          "(ミミック専用)プレイヤー方向を向くスイッチ:",
                          "移動する角度:",
                          "移動方向を変化させる開始タイミング:"};
    const Labels walls = {"壁の位置(初期)", "壁の位置(A)",    "壁の位置(B)", "壁の移動速度", "壁の向き",
                          "ループ回数",     "停止時間(初期)", "停止時間(A)", "停止時間(B)"};
    // Actions 10 and 21 have no description and hold their place with an empty row, so that the
    // numbers of the later actions, on which the life limits and the reference positions depend,
    // stay right.
    s.m_GimmickTable092 = build(
        {Which::Gimmick092,
         {
             {"コード1:", "コード2:", "コード3:", "コード4:"},
             {"ダメージ障害物の属性", "攻撃力", "ライフ"},
             {"ダメージ障害物の属性", "攻撃力", "ライフ"},
             {"地雷の効果範囲:", "地雷の爆発するまでの時間:", "使用する弾発射パターン:", "地雷の属性",
              "弾の攻撃力", "爆発の攻撃力"},
             {"弓矢発射装置のデフォルトの向き:", "センサーの視界距離:", "センサーの視界角度:",
              "センサーの視界の旋回角度:", "センサーの視界の旋回時間:", "攻撃を開始するまでの時間:",
              "攻撃終了後、再度センサーの視界がONになるまでの時間:", "使用する弾発射パターン:",
              "弓発射装置の属性", "攻撃力", "ライフ"},
             join({{"解除タイマーがMAXになるまでに必要な時間:", "アイテムが飛び出し落下する地点の範囲の半径:",
                    "抽選回数(0ならオーブ抽選)", "オーブ抽選枠"},
                   orbDraws("オーブ", "確率[%]")}),
             join({chest, orbDraws("オーブ", "確率[%]")}),
             {"出現後、レーザー発射を始める時間:", "レーザーを発射する向き(角度):", "レーザーの長さ:",
              "レーザーの旋回角度:", "レーザーの発射時間(レーザーの旋回時間):",
              "レーザー発射終了後、再度レーザーを発射するまでの時間:", "レーザーの属性", "攻撃力"},
             {"ワープ移動の下限", "ワープ移動の上限"},
             {},
             {"ザコ発生までの時間:", "発生させるザコの種類:", "ザコの発生間隔:", "ザコの発生回数:",
              "ジェネレーターのライフ:"},
             {"コイン発生間隔", "コイン発生回数"},
             {"効果範囲", "コインを吸い取る間隔", "1回にマイナスするスコア", "スコアをマイナスする間隔"},
             {"ライフ"},
             {"ライフ", "爆発半径", "攻撃属性"},
             {"属性", "攻撃力", "接触範囲"},
             {"回復力"},
             {"移動方向"},
             {"効果距離", "設置角度"},
             {"属性", "ライフ", "攻撃力", "照射距離", "照射角度"},
             {},
             join({{"攻撃力", "属性", "柱数(横に並ぶ数)", "柱数(縦に並ぶ数)"}, walls}),
             join({{"柱数(横に並ぶ数)", "柱数(縦に並ぶ数)"}, walls}),
             join({{"ライフ"}, chest, orbDraws("オーブ", "確率[%]")}),
             {"ID"},
             {"コード1", "コード2", "コード3", "コード4"},
             {"ライフ", "攻撃力"},
             {"ライフ", "コード1", "コード2", "コード3", "コード4"},
             join({mimic,
                   {"移動方向が変化している時間:", "移動方向を変化させる角度:", "移動速度:",
                    "移動速度変化を開始するタイミング①:", "移動速度変化し終わるまでの時間①:",
                    "最終的な移動速度変化量①:", "移動速度変化を開始するタイミング②:",
                    "移動速度変化し終わるまでの時間②:", "最終的な移動速度変化量②:",
                    "抽選回数(0ならオーブ抽選):", "オーブ抽選枠:"},
                   orbDraws("オーブ:", "確率％:")}),
             join({mimic,
                   {"移動方向を変化させる角度:", "移動速度:", "移動速度が減速を開始するタイミング:",
                    "移動速度が減速し終わるまでの時間:", "停止している時間:",
                    "移動速度が加速し終わるまでの時間:", "移動方向変化の実行回数:",
                    "抽選回数(0ならオーブ抽選):", "オーブ抽選枠:"},
                   orbDraws("オーブ:", "確率％:")}),
         },
         K::FloatSlider,
         {{K::IntSlider,
           {"攻撃力",
            "ライフ",
            "弾の攻撃力",
            "爆発の攻撃力",
            "抽選回数(0ならオーブ抽選)",
            "オーブ抽選枠",
            "(ミミック専用)移動を行う回数:",
            "ザコの発生回数:",
            "ジェネレーターのライフ:",
            "コイン発生回数",
            "コインを吸い取る間隔",
            "1回にマイナスするスコア",
            "回復力",
            "柱数(横に並ぶ数)",
            "柱数(縦に並ぶ数)",
            "ループ回数",
            "ID",
            "抽選回数(0ならオーブ抽選):",
            "オーブ抽選枠:",
            "移動方向変化の実行回数:"}},
          {K::StringPopUp, {"発生させるザコの種類:"}},
          {K::ElementPopUp,
           {"ダメージ障害物の属性", "地雷の属性", "弓発射装置の属性", "レーザーの属性", "攻撃属性", "属性"}},
          {K::Toggle,
           {"(ミミック専用)プレイヤー方向を向くスイッチ", "(ミミック専用)プレイヤー方向を向くスイッチ:"}},
          {K::Float, {"確率[%]"}},
          {K::GridToggles,
           {"コード1:", "コード2:", "コード3:", "コード4:", "コード1", "コード2", "コード3", "コード4"}},
          {K::MoveDirection, {"移動方向", "壁の向き"}},
          {K::OrbType, {"オーブ", "オーブ:"}}},
         {{4, {2}}, {5, {7}}, {7, {5}}, {24, {6}}, {29, {5}}, {30, {5}}}});

    // Actions 1 to 3, 9 and 10 are empty here. "発生させるザコの種類:" is a SubIndex in this version and a
    // StringPopUp in 092, so a kind cannot be carried over from one version to the other by label
    // alone.
    s.m_GimmickTable090 = build(
        {Which::Gimmick090,
         {
             {},
             {},
             {},
             {"地雷の効果範囲:", "地雷の爆発するまでの時間:", "使用する弾発射パターン:"},
             {"弓矢発射装置のデフォルトの向き:", "センサーの視界距離:", "センサーの視界角度:",
              "センサーの視界の旋回角度:", "センサーの視界の旋回時間:", "攻撃を開始するまでの時間:",
              "攻撃終了後、再度センサーの視界がONになるまでの時間:", "使用する弾発射パターン:"},
             {"解除タイマーがMAXになるまでに必要な時間:", "アイテムが飛び出し落下する地点の範囲の半径:"},
             {"解除タイマーがMAXになるまでに必要な時間:", "攻撃後の待機時間:", "移動速度:",
              "使用する弾発射パターン:", "移動を行う回数:"},
             {"出現後、レーザー発射を始める時間:", "レーザーを発射する向き(角度):", "レーザーの長さ:",
              "レーザーの旋回角度:", "レーザーの発射時間(レーザーの旋回時間):",
              "レーザー発射終了後、再度レーザーを発射するまでの時間:"},
             {},
             {},
             {"ザコ発生までの時間:", "発生させるザコの種類:", "ザコの発生間隔:", "ザコの発生回数:"},
         },
         K::FloatSlider,
         {{K::IntSlider, {"移動を行う回数:", "ザコの発生回数:"}},
          {K::StringPopUp, {"使用する弾発射パターン:"}},
          {K::SubIndex, {"発生させるザコの種類:"}}},
         {}});

    // Each row begins with the parent enemy, which moves the other positions up by one: the
    // pattern of action 2 is the fifth label, position 4. Entries found in both versions have an
    // action number one lower here than in the 090 table; the mine is action 11 here and 12 there.
    s.m_ZakoGimmickTable092 =
        build({Which::ZakoGimmick092,
               {
                   {"親ザコ:", "回転する数:", "回転移動半径:", "回転移動速度:", "シールドの属性:",
                    "シールドのライフ:", "敵へのダメージ比率[%]:"},
                   {"親ザコ:", "撃ち返し弾の攻撃力:", "バリアの属性:", "バリアのライフ:",
                    "撃ち返し弾発射パターン:", "撃ち返し弾の発生最短間隔:", "敵へのダメージ比率[%]:"},
                   {"親ザコ:", "スロウフィールドの半径:"},
                   {"親ザコ:", "ダメージ床小さい版を残す移動距離:", "攻撃属性:", "攻撃力:"},
                   {"親ザコ:", "発生間隔時間:", "吸い込み効果半径", "吸い込み距離:"},
                   {"親ザコ:", "発生間隔時間:", "吹っ飛ばす効果半径", "吹っ飛ばす距離:"},
                   {"親ザコ:", "エネルギー爆発の半径:", "攻撃属性:", "攻撃力:"},
                   {"親ザコ:"},
                   {"親ザコ:", "エントリーされてから初回の分身が発生するまでの時間:", "分身を発生させる間隔:",
                    "発生させる分身の数:"},
                   {"親ザコ:", "墓石のライフ:"},
                   {"親ザコ:", "地雷の効果範囲:", "地雷の爆発するまでの時間:",
                    "地雷から発生した弾の弾発射パターン:", "弾の攻撃属性:", "弾の攻撃力:"},
               },
               K::FloatSlider,
               {{K::IntSlider,
                 {"回転する数:", "シールドのライフ:", "撃ち返し弾の攻撃力:", "バリアのライフ:", "攻撃力:",
                  "発生させる分身の数:", "墓石のライフ:", "弾の攻撃力:"}},
                {K::StringPopUp, {"親ザコ:"}},
                {K::ElementPopUp, {"シールドの属性:", "バリアの属性:", "攻撃属性:", "弾の攻撃属性:"}}},
               {{2, {4}}, {11, {3}}}});

    // Action 1 is an empty row, so the shield is action 2. Reading this version's data with the
    // 092 table would pair its values with the wrong labels.
    s.m_ZakoGimmickTable090 = build(
        {Which::ZakoGimmick090,
         {
             {},
             {"回転する数:", "回転移動半径:", "回転移動速度:", "シールドの属性:", "シールドのライフ:"},
             {"打ち返し弾の攻撃力:", "バリアの属性:", "バリアのライフ:", "打ち返し弾発射パターン:",
              "打ち返し弾の発射最短間隔:"},
             {"スロウフィールドの半径:"},
             {"ダメージ床小さい版を残す移動距離:", "ダメージ床小さい版の攻撃属性:",
              "ダメージ床小さい版の攻撃力:"},
             {"発生間隔時間:", "吸い込み距離:"},
             {"発生間隔時間:", "吹っ飛ばす距離:"},
             {"エネルギー爆発の半径:", "エネルギー爆発の攻撃属性:", "エネルギー爆発の攻撃力:"},
             {},
             {"エントリーされてから初回の分身が発生するまでの時間:", "分身を発生させる間隔:",
              "発生させる分身の数:"},
             {"墓石のライフ:"},
             {"地雷の効果範囲:", "地雷の爆発するまでの時間:", "地雷から発生した弾の弾発射パターン:",
              "地雷から発生した弾の攻撃属性:", "地雷から発生した弾の攻撃力:"},
         },
         K::FloatSlider,
         {{K::IntSlider,
           {"回転する数:", "シールドのライフ:", "打ち返し弾の攻撃力:", "バリアのライフ:",
            "ダメージ床小さい版の攻撃力:", "吸い込み距離:", "吹っ飛ばす距離:", "エネルギー爆発の攻撃力:",
            "発生させる分身の数:", "墓石のライフ:", "地雷から発生した弾の攻撃力:"}},
          {K::StringPopUp, {"打ち返し弾発射パターン:", "地雷から発生した弾の弾発射パターン:"}},
          {K::ElementPopUp,
           {"シールドの属性:", "バリアの属性:", "ダメージ床小さい版の攻撃属性:", "エネルギー爆発の攻撃属性:",
            "地雷から発生した弾の攻撃属性:"}}},
         {}});

    // "移動方向" is a StringPopUp here and a MoveDirection in Gimmick092, though both run from 0 to 3.
    // The neighbouring "移動方向(角度)" is a different label and remains an angle slider from 0 to 360.
    s.m_SpecialCommandTable092 = build(
        {Which::Special092,
         {
             {"エリア1X", "エリア1Y", "エリア1W", "エリア1H", "エリア2X", "エリア2Y", "エリア2W", "エリア2H"},
             {"移動速度", "移動方向(角度)"},
             {"チュートリアル専用", "場面"},
             {"移動方向", "速度", "補間時間"},
             {"ストーリー専用", "起動条件", "ID:"},
             {"属性", "表示を地面基準にするか画面基準にするか"},
         },
         K::FloatSlider,
         {{K::IntSlider, {"ID:"}},
          {K::StringPopUp, {"移動方向", "起動条件", "表示を地面基準にするか画面基準にするか"}},
          {K::ElementPopUp, {"属性"}},
          {K::Toggle, {"チュートリアル専用", "ストーリー専用"}},
          {K::Int, {"場面"}}},
         {}});

    // Only actions 1 to 5 have parameters. The eight empty rows keep actions 6 to 13 inside the
    // table, where they read as null instead of lying past its end.
    s.m_StageGimmickTable092 = build(
        {Which::Stage092,
         {
             {"攻撃力"},
             {"攻撃力"},
             {"攻撃力"},
             {"開始位置(通常)", "終了位置(通常)", "開始位置(軽減)", "終了位置(軽減)"},
             {"穴の半径(通常)", "グラデーションの幅(通常)", "穴の半径(軽減)", "グラデーションの幅(軽減)"},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
         },
         K::FloatSlider,
         {{K::IntSlider, {"攻撃力"}}},
         {}});
    return s;
}

}  // namespace

const cParameterSchemas& cParameterSchemas::Get() {
    // Built on the first call and only once, even if several threads call together, as the
    // language guarantees for a local static. The tables are const and live until the program
    // ends, so callers may keep pointers into them.
    static const cParameterSchemas schemas = makeSchemas();
    return schemas;
}

}  // namespace Braxo::Tool

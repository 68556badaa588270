// braxo-bench: the real battle under a heavy load, timed frame by frame.
//   braxo-bench [--frames N] [--bullets N] [--shots N] [--enemies N] [--seed N] [--out DIR]
//               [--calls] [--png FILE] [--spare-objects N]
//   braxo-bench --battles N      resident memory after each of N battles played one after another
//   braxo-bench --launch         the time of a second launch to the title
//
// Boots the game offscreen on a fresh save as braxo-drive does, enters the first stage and quiets
// its script, then holds the field at the load asked for (2,000 enemy bullets, 500 party shots and
// 60 enemies by default): every frame it tops the bullets, shots and enemies up to those counts.
// Enemies are too tough to fall and the unit is healed each frame, so hits land all through the run
// without ending it. It prints the counts it saw, the hits, the damage they did and the score (the
// same on every run of one seed), then one line each of `name value`:
//   logic_ms      mean time of a frame without drawing
//   logic_p99_ms  its 99th percentile
//   logic_cpu_ms  the main thread's processor time for the same span, the median frame (on a loaded
//                 machine it moves far less than the wall time does)
//   draw_ms       mean time of drawing that frame at 576 x 1024, to the end of the GL work
//   draw_cpu_ms   the main thread's processor time for the same span, the median frame (the rest
//                 is the wait for the driver's rasterising threads)
//   draw_calls    draw calls of the last frame drawn
//   peak_mb       peak resident memory of the process
//   hp_bar_max    the widest fill of an enemy HP bar seen (1 is a full bar)
// With --calls it also lists the draw calls of the last frame, grouped by what they drew, with the
// triangles they drew. With --spare-objects it first makes that many objects the battle never uses,
// as the screens or a tool around the game may: the battle and its last frame must not change.
#include <CLI/CLI.hpp>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/ui_bar.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "battle/runtime/test_main.h"
#include "drive_link.h"
#include "driver.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace Braxo::Bench {

namespace {

using Play::eCollisionLayer;
using Clock = std::chrono::steady_clock;
using BT = Play::mbBulletMan::eBulletType;

struct Load {
    int frames = 600;
    int bullets = 2000;
    int shots = 500;
    int enemies = 60;
    uint32_t seed = 7;
    bool calls = false;
    std::string png;  // where to save the last frame drawn, if anywhere
    int spareObjects = 0;
};

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

Ref<GameObject> layerOf(Play::mbBulletMan& bullets, eCollisionLayer layer) {
    const auto i = static_cast<size_t>(layer);
    return i < bullets.m_LayersObj.size() ? bullets.m_LayersObj[i] : Ref<GameObject>();
}

// Live bullets of a bullet layer's containers.
int liveBullets(Play::mbBulletMan& man, eCollisionLayer layer) {
    auto container = layerOf(man, layer);
    if (!container) return 0;
    int live = 0;
    for (auto& bullets : container->getComponentsInChildren<Play::mbBulletBase>()) {
        const size_t n = std::min({static_cast<size_t>(std::max(bullets->m_EmitNum, 0)),
                                   bullets->m_BulletWork.size(), bullets->m_Particles.size()});
        for (size_t i = 0; i < n; ++i) {
            const auto& work = bullets->m_BulletWork[i];
            if (work.m_Life >= 1 && !work.IsDead()) ++live;
        }
    }
    return live;
}

std::vector<Ref<Play::mbEnemyActionBase>> liveEnemies(Play::mbBulletMan& man) {
    std::vector<Ref<Play::mbEnemyActionBase>> out;
    if (auto container = layerOf(man, eCollisionLayer::ENEMY))
        for (auto& enemy : container->getComponentsInChildren<Play::mbEnemyActionBase>())
            if (enemy->m_Health >= 1) out.push_back(enemy);
    return out;
}

// The stage script member that brings the first small enemy: its act, row and record.
struct EnemyKind {
    int act = 0, row = -1, block = 0, member = 0;
    std::vector<float> params;
};

EnemyKind firstEnemy(Play::mbEntryMan& entry) {
    auto stage = entry.GetStageObj();
    auto script = stage ? stage->getComponent<Play::mbStageEntry>() : Ref<Play::mbStageEntry>();
    auto table = entry.EntryTable();
    if (!script || !table) throw std::runtime_error("the stage has no script or entry table");
    for (size_t b = 0; b < script->m_Data.size(); ++b) {
        const auto& members = script->m_Data[b].m_One;
        for (size_t m = 0; m < members.size(); ++m)
            if (table->GetCategory(members[m].m_Index) == Play::mbEntryTable::eCategory::Enemy)
                return {members[m].m_Act, members[m].m_Index, static_cast<int>(b), static_cast<int>(m),
                        members[m].m_Params};
    }
    throw std::runtime_error("the stage brings no small enemy");
}

class Bench {
  public:
    Bench(const Drive::BattleHost& host, Graphics& graphics, Load load)
        : m_Host(host), m_Graphics(graphics), m_Load(load), m_Random(load.seed) {}

    // The frame's own work is timed from the first system of its first stage to the last of its
    // culling, so that the driver's pacing and event handling around it are left out.
    void run() {
        std::vector<std::shared_ptr<Material>> spare;
        for (int i = 0; i < m_Load.spareObjects; ++i) spare.push_back(std::make_shared<Material>());
        Engine& engine = Engine::current();
        const int first = engine.addSystem(
            FrameStage::Input,
            [this] {
                m_LogicStart = Clock::now();
                m_CpuStart = threadSeconds();
            },
            std::numeric_limits<int>::min());
        const int last = engine.addSystem(
            FrameStage::Culling,
            [this] {
                m_LogicEnd = Clock::now();
                m_CpuEnd = threadSeconds();
            },
            std::numeric_limits<int>::max());
        measure();
        engine.removeSystem(first);
        engine.removeSystem(last);
    }

  private:
    void measure() {
        waitForPlay();
        quiet();
        // Fill the field before timing, so that the run measures a field held full.
        for (int f = 0; f < 180; ++f) frame(false);
        std::vector<double> logic, draw;
        logic.reserve(static_cast<size_t>(m_Load.frames));
        draw.reserve(static_cast<size_t>(m_Load.frames));
        std::vector<double> cpu, drawCpu;
        long bulletsSeen = 0, shotsSeen = 0, enemiesSeen = 0;
        // Per kind of call: how many, and the triangles they drew.
        std::map<std::string, std::pair<int, long>> calls;
        for (int f = 0; f < m_Load.frames; ++f) {
            logic.push_back(frame(true));
            cpu.push_back((m_CpuEnd - m_CpuStart) * 1000);
            const bool listed = m_Load.calls && f + 1 == m_Load.frames;
            if (listed)
                detail::setDrawCallWatcher([&](const detail::DrawCallNote& n) {
                    auto& [count, triangles] = calls[describe(n)];
                    ++count;
                    triangles += n.indices / 3;
                });
            auto t = Clock::now();
            const double drawCpuStart = threadSeconds();
            m_Graphics.draw();
            m_Graphics.finish();
            draw.push_back(millis(Clock::now() - t));
            drawCpu.push_back((threadSeconds() - drawCpuStart) * 1000);
            if (listed) detail::setDrawCallWatcher({});
            if (!m_Load.png.empty() && f + 1 == m_Load.frames) {
                std::string problem;
                if (!m_Graphics.saveScreenshot(m_Load.png, problem)) throw std::runtime_error(problem);
            }
            bulletsSeen += m_Bullets;
            shotsSeen += m_Shots;
            enemiesSeen += m_Enemies;
        }
        const double frames = m_Load.frames;
        std::printf("frames %d\n", m_Load.frames);
        std::printf("enemy_bullets %.0f\n", bulletsSeen / frames);
        std::printf("party_shots %.0f\n", shotsSeen / frames);
        std::printf("enemies %.0f\n", enemiesSeen / frames);
        std::printf("unit_hits %ld\n", m_UnitHits);
        std::printf("enemy_hits %ld\n", m_EnemyHits);
        std::printf("damage %lld\n", static_cast<long long>(m_Damage));
        std::printf("score %lld\n", static_cast<long long>(Play::mbUIMan::m_ScoreNum));
        std::printf("hp_bar_max %.3f\n", m_HpBarMax);
        std::printf("logic_ms %.3f\n", mean(logic));
        std::printf("logic_p99_ms %.3f\n", percentile(logic, 0.99));
        std::printf("logic_cpu_ms %.3f\n", percentile(cpu, 0.5));
        std::printf("draw_ms %.3f\n", mean(draw));
        std::printf("draw_cpu_ms %.3f\n", percentile(drawCpu, 0.5));
        std::printf("draw_calls %d\n", m_Graphics.drawCalls());
        for (const auto& [what, tally] : calls)
            std::printf("call %d %ld %s\n", tally.first, tally.second, what.c_str());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_mb %.1f\n", usage.ru_maxrss / 1024.0);
        std::fflush(stdout);
    }

    // A draw call in words: program, material, picture, and whether it joined several draws.
    static std::string describe(const detail::DrawCallNote& n) {
        auto name = [](const Object* o) { return o ? (o->name().empty() ? "(unnamed)" : o->name()) : "-"; };
        return format("{0} | {1} | {2}{3}", name(n.shader), name(n.material), name(n.texture),
                      n.joined ? " | joined" : "");
    }

    static double mean(const std::vector<double>& v) {
        return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    }
    static double threadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    static double percentile(std::vector<double> v, double p) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
    }

    Play::mbBulletMan& bullets() const {
        auto* man = Play::mbBulletMan::Instance();
        if (!man) throw std::runtime_error("the battle has no bullet manager");
        return *man;
    }

    void waitForPlay() {
        for (int f = 0; f < 60 * 60; ++f) {
            auto* main = Play::mbTestMain::Instance();
            auto* man = Play::mbBulletMan::Instance();
            if (main && main->IsPlay() && man && man->m_PlayerObj) return;
            m_Host.frame({});
        }
        throw std::runtime_error("the battle never began");
    }

    // The stage script brings nothing more and what it brought goes, so that the load is the bench's.
    void quiet() {
        auto* entry = Play::mbEntryMan::Instance();
        if (!entry) throw std::runtime_error("the battle has no spawn manager");
        m_Kind = firstEnemy(*entry);
        if (auto script = entry->GetStageObj()->getComponent<Play::mbStageEntry>()) script->setEnabled(false);
        for (auto& enemy : liveEnemies(bullets())) enemy->Kill();
        if (auto party = Play::mbPlayerMan::Instance()) m_FullHP = party->HP();
    }

    // One frame of the battle with the field topped up; returns the time of the frame's logic.
    double frame(bool timed) {
        Play::mbBulletMan& man = bullets();
        auto party = Play::mbPlayerMan::Instance();
        if (party && party->HP() < m_FullHP) {
            if (timed) ++m_UnitHits;
            party->HP(m_FullHP);
        }
        topUp(man);
        m_Host.frame({});
        const double ms = millis(m_LogicEnd - m_LogicStart);
        for (auto& enemy : liveEnemies(man)) {
            if (enemy->m_Health < TOUGH) {
                m_Damage += TOUGH - enemy->m_Health;
                if (timed) ++m_EnemyHits;
            }
            toughen(*enemy);
            if (auto* bar = enemy->m_HPBar.get(); bar && bar->m_Bar)
                m_HpBarMax = std::max(m_HpBarMax, bar->m_Bar->transform().localScale().x);
        }
        return ms;
    }

    void topUp(Play::mbBulletMan& man) {
        auto* entry = Play::mbEntryMan::Instance();
        const auto enemies = liveEnemies(man);
        m_Enemies = static_cast<int>(enemies.size());
        // Enemies in ten columns over the upper field, each standing a while before it walks off.
        for (int i = m_Enemies; i < m_Load.enemies && entry; ++i) {
            const float x = -6 + 12 * m_Random.value();
            const float z = 6 + 10 * m_Random.value();
            auto made =
                entry->EntryEnemy(m_Kind.act, m_Kind.row, Vector3(x, Play::mbStageEntry::LINE_POS_Y2, z),
                                  Quaternion::identity(), entry->GetStageObj(), m_Kind.params,
                                  Play::mbEntryMan::eBorder::NONE, 0, false, m_Kind.block, m_Kind.member);
            if (made)
                if (auto enemy = made->getComponent<Play::mbEnemyActionBase>()) toughen(*enemy);
        }
        // Enemy bullets rain from the top of the field in a spread toward the unit's end.
        m_Bullets = liveBullets(man, eCollisionLayer::ENEMY_BULLET);
        const int wantBullets = std::min(m_Load.bullets - m_Bullets, 120);
        if (wantBullets > 0) {
            std::vector<Vector3> at(static_cast<size_t>(wantBullets));
            for (auto& p : at)
                p = Vector3(m_Random.range(-7.0f, 7.0f), Play::mbStageEntry::LINE_POS_Y2,
                            m_Random.range(8.0f, 18.0f));
            man.LaunchBullets(nullptr, at, {}, 0, m_Random.range(-40.0f, 40.0f), 0, BT::ENEMY_BULLET, 0, 0,
                              10, 0, 0);
        }
        // Party shots fly up the field from the unit's end.
        m_Shots = liveBullets(man, eCollisionLayer::PLAYER_BULLET);
        const int wantShots = std::min(m_Load.shots - m_Shots, 60);
        if (wantShots > 0) {
            std::vector<Vector3> at(static_cast<size_t>(wantShots));
            for (auto& p : at)
                p = Vector3(m_Random.range(-6.0f, 6.0f), Play::mbStageEntry::LINE_POS_Y2,
                            m_Random.range(-8.0f, 0.0f));
            man.LaunchShot(at, {}, 0, 0, 0, 0, 0, 1000, 0);
        }
    }

    static constexpr int64_t TOUGH = 1'000'000'000;
    // Full health out of a maximum as tough, so the enemy's HP bar shows the share it has left.
    static void toughen(Play::mbEnemyActionBase& enemy) { enemy.m_Life = enemy.m_Health = TOUGH; }

    const Drive::BattleHost& m_Host;
    Graphics& m_Graphics;
    Load m_Load;
    Random m_Random;
    EnemyKind m_Kind;
    int m_Bullets = 0, m_Shots = 0, m_Enemies = 0;
    long m_UnitHits = 0, m_EnemyHits = 0;
    int64_t m_FullHP = 0;
    int64_t m_Damage = 0;
    float m_HpBarMax = 0;
    Clock::time_point m_LogicStart, m_LogicEnd;
    double m_CpuStart = 0, m_CpuEnd = 0;  // the main thread's processor time, in seconds
};

}  // namespace

}  // namespace Braxo::Bench

namespace Braxo::Bench {
namespace {

// Resident memory of the process now, in MB.
double residentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The script of a run: the timed battle, or `battles` battles played one after another by the
// pilot, or a launch to the title followed by a second one on the same save.
std::string scriptOf(const Load& load, int battles, bool launch) {
    if (launch)
        return "wait-for \"Tap to start\" within 60s\ncheck clock first\nrestart\n"
               "wait-for \"Tap to start\" within 60s\ncheck clock second\n";
    if (battles <= 0) return format("battle 1001001001 1 seed {0}\ncheck bench\n", load.seed);
    std::string script;
    for (int i = 0; i < battles; ++i)
        // The server's clock moves on a day between battles, so that stamina never runs short.
        script +=
            format("server clock +1d\nbattle 1001001001 1 seed {0}\npilot 30s\ncheck memory\n", load.seed);
    return script;
}

}  // namespace
}  // namespace Braxo::Bench

int main(int argc, char** argv) {
    using namespace Braxo;
    CLI::App app{"Times the real battle frame held under a heavy load."};
    Bench::Load load;
    app.add_option("--frames", load.frames, "frames timed (at least 600 for the figures)");
    app.add_option("--bullets", load.bullets, "enemy bullets held on the field");
    app.add_option("--shots", load.shots, "party shots held on the field");
    app.add_option("--enemies", load.enemies, "enemies held on the field");
    app.add_option("--seed", load.seed, "random seed of the battle and of the load");
    app.add_flag("--calls", load.calls,
                 "also list the draw calls of the last frame, grouped by what they drew");
    app.add_option("--png", load.png, "also save the last frame drawn as this PNG file");
    app.add_option("--spare-objects", load.spareObjects,
                   "first make this many objects that the battle never uses (it must play the same)");
    int battles = 0;
    app.add_option("--battles", battles,
                   "instead: play that many battles of 30 s one after another and print the resident memory "
                   "after each");
    bool launch = false;
    app.add_flag("--launch", launch,
                 "instead: boot to the title, close the game, and time the second launch to the title");
    std::string out;
    app.add_option("--out", out, "folder for the game's log of the run (default: the current folder)");
    CLI11_PARSE(app, argc, argv);

    Drive::Options options;
    options.out = out;
    options.server = Local::driveServerFactory();
    std::ostringstream quiet;
    options.report = &quiet;
    options.checks["bench"] = [&](const Drive::BattleHost& host, const std::vector<std::string>&) {
        Graphics* graphics = Graphics::current();
        if (!graphics) throw std::runtime_error("the game draws nothing");
        Bench::Bench(host, *graphics, load).run();
    };
    int played = 0;
    options.checks["memory"] = [&](const Drive::BattleHost&, const std::vector<std::string>&) {
        std::printf("resident_mb_after_battle_%d %.1f\n", ++played, Bench::residentMb());
        std::fflush(stdout);
    };
    Bench::Clock::time_point firstTitle;
    options.checks["clock"] = [&](const Drive::BattleHost&, const std::vector<std::string>& words) {
        if (words.empty() || words[0] != "second") {
            firstTitle = Bench::Clock::now();
            return;
        }
        std::printf("second_launch_to_title_s %.3f\n",
                    Bench::millis(Bench::Clock::now() - firstTitle) / 1000);
        std::fflush(stdout);
    };
    std::string error;
    auto script = Drive::parseScript(Bench::scriptOf(load, battles, launch), "bench", error);
    if (!script) {
        std::cerr << "braxo-bench: " << error << "\n";
        return 1;
    }
    auto result = Drive::runScript(*script, options);
    if (!result.passed) std::cerr << quiet.str() << "braxo-bench: " << result.message << "\n";
    return result.passed ? 0 : 1;
}

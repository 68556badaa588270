/*
 * Turns the source folders into a complete output folder and does as little work as it can. A
 * digest over all inputs decides whether anything runs at all; after that a digest for each bundle
 * decides whether its old file is carried over or built anew. Everything is written into a
 * temporary folder beside the output, which takes the output's place at the very end. The state
 * file saved with the output holds the digests, hashes and versions that the next run compares
 * against.
 */
#include "bake/bake.h"

#include <fcntl.h>
#include <stdio.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "bake/bundle_writer.h"
#include "bake/error.h"
#include "bake/md5.h"
#include "bake/plan.h"
#include "bake/rules.h"
#include "bake/schema.h"
#include "bake/sources.h"
#include "bake/version_list_writer.h"
#include "engine/assets/manifest.h"

namespace Braxo::Bake {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// The format of the state file and of the output folder.
constexpr const char* kBakeVersion = "braxo-bake 1";
constexpr const char* kStateFile = ".bake-state.json";

// A failed open leaves the stream in a failed state and the write then does nothing, so the single
// check after it covers both.
void writeFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
}

// The digest describes what a bundle is made from, the hash what came out. Keeping both lets a
// changed recipe that yields the same bytes keep its version.
struct BundleState {
    std::string digest, hash;
    std::int32_t ver = 0, size = 0;
};

struct State {
    std::string inputs;
    std::map<std::string, BundleState> bundles;
};

State loadState(const fs::path& out) {
    State state;
    // Parsing without exceptions turns broken text into a discarded value, which is not an object.
    // The state returned is then empty, and as its inputs match no digest, bake rebuilds every
    // bundle.
    Json root = Json::parse(readFile(out / kStateFile), nullptr, false);
    if (!root.is_object() || !root.contains("inputs") || !root["inputs"].is_string()) return state;
    state.inputs = root["inputs"].get<std::string>();
    if (root.contains("bundles") && root["bundles"].is_object()) {
        for (const auto& [name, b] : root["bundles"].items()) {
            if (!b.is_object()) continue;
            // Absent fields fall back to empty or 0; an empty digest equals no MD5, so such a
            // bundle is built again.
            BundleState s;
            s.digest = b.value("digest", "");
            s.hash = b.value("hash", "");
            s.ver = b.value("ver", 0);
            s.size = b.value("size", 0);
            state.bundles[name] = s;
        }
    }
    return state;
}

void saveState(const fs::path& folder, const State& state) {
    Json root;
    root["inputs"] = state.inputs;
    root["bundles"] = Json::object();
    for (const auto& [name, b] : state.bundles)
        root["bundles"][name] = {{"digest", b.digest}, {"hash", b.hash}, {"ver", b.ver}, {"size", b.size}};
    std::string text = root.dump(1);
    writeFile(folder / kStateFile,
              std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The running program itself, so that a rebuilt bake never trusts what an older one made.
const std::string& toolDigest() {
    // The executable is read and hashed once per process, though every bundle's digest starts from
    // it.
    static const std::string digest = md5Hex(std::string(kBakeVersion) + readFile("/proc/self/exe"));
    return digest;
}

// One digest over every source, the schema and the bake itself: equal means no work at all.
std::string inputsDigest(const BakeOptions& options) {
    std::string all = toolDigest();
    Sources sources(options.assets, options.also);
    // The name goes in beside the content, so renaming a source changes the digest even when no
    // byte in it does.
    for (const std::string& file : sources.files())
        all += "\n" + file + "=" + md5Hex(readFile(sources.locate(file)));
    if (fs::exists(options.assets / kRulesFile))
        all += std::string("\n") + kRulesFile + "=" + md5Hex(readFile(options.assets / kRulesFile));
    // Adding or dropping the schema changes the digest too, since the line is there only when a
    // schema is given.
    if (options.schema) all += "\nschema=" + md5Hex(readFile(*options.schema));
    return md5Hex(all);
}

// Works from the plan alone and calls no item's build, so an unchanged bundle costs a hash and not
// a rebuild. Whatever affects an item's bytes must therefore show in its recipe or paths, or the
// old file is kept.
std::string bundleDigest(const BundlePlan& plan) {
    std::string all = toolDigest();
    all += "\n" + plan.name;
    for (const std::string& dependency : plan.depends) all += "\nneeds " + dependency;
    std::vector<std::string> recipes;
    for (const PlannedItem& item : plan.items) {
        std::string line;
        for (const std::string& path : item.paths) line += path + " ";
        recipes.push_back(line + item.recipe);
    }
    // Items may be planned in any order without changing the digest, as writeBundle sorts them
    // anyway. Dependencies stay unsorted because they are written into the bundle in the order
    // given.
    std::sort(recipes.begin(), recipes.end());
    for (const std::string& recipe : recipes) all += "\n" + recipe;
    return md5Hex(all);
}

// Collects direct and indirect dependencies breadth first, the nearest ones in front. If A needs B
// and C, and B needs C, then A gets B, C. A dependency without a bundle in the plan makes at()
// throw.
std::vector<std::string> allDependencies(const Plan& plan, const std::string& name) {
    std::vector<std::string> out;
    // Starting with the bundle's own name keeps it out of its own list and ends the walk if
    // dependencies form a circle.
    std::set<std::string> seen{name};
    std::vector<std::string> queue = plan.bundles.at(name).depends;
    // The queue grows while it is walked, so it is read by index; iterators would not survive the
    // push_back.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!seen.insert(queue[i]).second) continue;
        out.push_back(queue[i]);
        for (const std::string& next : plan.bundles.at(queue[i]).depends) queue.push_back(next);
    }
    return out;
}

// The first eight hex digits are 32 bits, kept as they are in a signed number: "ffffffff" becomes
// -1. The text must have at least one hex digit at its start, or stoul throws.
std::int32_t hashWord(const std::string& hex) {
    return static_cast<std::int32_t>(std::stoul(hex.substr(0, 8), nullptr, 16));
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Puts the finished folder in place of the old output in one step where the system allows.
void swapIn(const fs::path& fresh, const fs::path& out) {
    if (!fs::exists(out)) {
        fs::rename(fresh, out);
        return;
    }
    // Exchanging the two names is a single step, so a reader finds either the whole old output or
    // the whole new one.
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, out.c_str(), RENAME_EXCHANGE) == 0) {
        fs::remove_all(fresh);  // now the old output
        return;
    }
    fs::path old = out;
    old += ".old";
    // Rename can't replace a folder that has something in it, so an .old left by an earlier run
    // has to go first.
    fs::remove_all(old);
    fs::rename(out, old);
    fs::rename(fresh, out);
    fs::remove_all(old);
}

// Holds the half-made output while bake runs. Unless keep() is called, the destructor deletes the
// folder, so an exception anywhere in the bake leaves no remains and the old output untouched.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(fs::path path) : m_path(std::move(path)) {
        // Clears what a run that was cut short may have left, since stale files would otherwise
        // move into the output.
        fs::remove_all(m_path);
        fs::create_directories(m_path / "server");
    }
    ~TemporaryFolder() {
        // The error code overload is used because the destructor may run while an exception is
        // passing through, and a second one would end the program.
        std::error_code ignored;
        if (!m_kept) fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }
    void keep() { m_kept = true; }

  private:
    fs::path m_path;
    bool m_kept = false;
};

}  // namespace

std::string servedName(const std::string& logicalName) {
    return md5Hex(logicalName);
}

BakeReport bake(const BakeOptions& options) {
    BakeReport report;
    if (!fs::is_directory(options.assets)) throw SourceError(options.assets.string(), 0, "no assets folder");
    State old = loadState(options.out);
    std::string inputs = inputsDigest(options);
    // Equal inputs say nothing about files deleted or cut short since, so each recorded bundle is
    // checked by size, and the manifest and version list by their presence. Contents are not read.
    auto intact = [&] {
        for (const auto& [name, b] : old.bundles) {
            fs::path file =
                name == kBootBundle ? options.out / "boot.bundle" : options.out / "server" / servedName(name);
            std::error_code error;
            if (static_cast<std::int64_t>(fs::file_size(file, error)) != b.size || error) return false;
        }
        return fs::is_regular_file(options.out / "server" / servedName(kManifestBundle)) &&
               fs::is_regular_file(options.out / "server" / servedName(kVersionFile));
    };
    if (old.inputs == inputs && intact()) {
        report.upToDate = true;
        return report;
    }

    std::optional<Schema> schema;
    if (options.schema) schema = Schema::load(*options.schema, options.schema->string());
    Plan plan = makePlan(Sources(options.assets, options.also), schema ? &*schema : nullptr);

    // Placed next to the output, the folder is normally on the same file system, which renames and
    // hard links both require.
    fs::path temporary = options.out;
    temporary += ".new";
    TemporaryFolder folder(temporary);
    State state;
    state.inputs = inputs;
    Json manifest = Json::object();
    manifest["bundles"] = Json::array();
    std::vector<VersionRecord> versions;
    std::string index;

    for (const auto& [name, bundle] : plan.bundles) {
        bool boot = name == kBootBundle;
        fs::path target = boot ? folder.path() / "boot.bundle" : folder.path() / "server" / servedName(name);
        fs::path previous = boot ? options.out / "boot.bundle" : options.out / "server" / servedName(name);
        BundleState s;
        s.digest = bundleDigest(bundle);
        auto was = old.bundles.find(name);
        // A matching digest is not enough: the old file must still be there at its recorded size,
        // or it is built again.
        bool reuse = was != old.bundles.end() && was->second.digest == s.digest &&
                     fs::is_regular_file(previous) &&
                     static_cast<std::int64_t>(fs::file_size(previous)) == was->second.size;
        if (reuse) {
            std::error_code linkError;
            // A link avoids copying the data, which survives when the old folder is deleted
            // because the new name still refers to it. Where linking fails the file is copied.
            fs::create_hard_link(previous, target, linkError);
            if (linkError) fs::copy_file(previous, target);
            // Takes over the old hash and version along with the size, so clients see no change.
            s = was->second;
            report.kept.push_back(name);
        } else {
            std::vector<BundleItem> items;
            for (const PlannedItem& item : bundle.items)
                for (BundleItem& made : item.build()) items.push_back(std::move(made));
            auto bytes = writeBundle(name, bundle.depends, std::move(items));
            writeFile(target, bytes);
            // Compared with the previous hash just below: at version 3, a new recipe that gives
            // the same bytes stays at 3, and different bytes make it 4.
            s.hash = md5Hex(bytes);
            s.size = static_cast<std::int32_t>(bytes.size());
            // The version moves only when the bytes do.
            if (was == old.bundles.end())
                s.ver = 1;
            else
                s.ver = was->second.hash == s.hash ? was->second.ver : was->second.ver + 1;
            report.rebuilt.push_back(name);
        }
        state.bundles[name] = s;
        // The boot bundle is in the state, so it can be reused, but it is not a served file and
        // stays out of the manifest, the version list and the index.
        if (boot) continue;
        manifest["bundles"].push_back({{"name", name},
                                       {"hash", s.hash},
                                       {"dependencies", bundle.depends},
                                       {"all", allDependencies(plan, name)}});
        versions.push_back({name, s.ver, s.size, hashWord(s.hash)});
        index += servedName(name) + "\t" + name + "\t" + std::to_string(s.size) + "\t" +
                 std::to_string(s.ver) + "\n";
    }

    std::vector<BundleItem> manifestItems = {
        {std::string(Manifest::kEntryPath), AssetKind::Manifest, bytesOf(manifest.dump()), true}};
    auto manifestBytes = writeBundle(kManifestBundle, {}, std::move(manifestItems));
    writeFile(folder.path() / "server" / servedName(kManifestBundle), manifestBytes);
    auto versionBytes = writeVersionList(versions);
    writeFile(folder.path() / "server" / servedName(kVersionFile), versionBytes);
    // The manifest and the version list have no version of their own and are listed with 0.
    index += servedName(kManifestBundle) + "\t" + kManifestBundle + "\t" +
             std::to_string(manifestBytes.size()) + "\t0\n";
    index +=
        servedName(kVersionFile) + "\t" + kVersionFile + "\t" + std::to_string(versionBytes.size()) + "\t0\n";
    writeFile(folder.path() / "index.txt", bytesOf(index));
    // The state goes into the new folder, so it takes its place together with the files it
    // describes and never speaks of a bake that failed.
    saveState(folder.path(), state);

    if (options.out.has_parent_path()) fs::create_directories(options.out.parent_path());
    swapIn(folder.path(), options.out);
    // Comes after the swap, so that a swap that throws still has the temporary folder removed.
    folder.keep();
    return report;
}

}  // namespace Braxo::Bake

// `check sheet NAME PICTURE...`: the pictures that the script wrote into the out folder, at half
// size, four to a row, in NAME.png beside them, so that a whole group is seen at once.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/image.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

namespace {

// Reads the whole file into memory and decodes it there; a missing file and a bad PNG both end in
// fail, so the caller only gets a decoded image.
Image readPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("no picture {0}", file.string());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto image = decodePng(bytes, error);
    if (!image) fail("{0}: {1}", file.string(), error);
    return *image;
}

}  // namespace

void addSheetCheck(Checks& checks, std::string out) {
    // The folder is captured by value because the stored check runs after this function has
    // returned.
    checks["sheet"] = [out](const Drive::BattleHost&, const Words& words) {
        // At least one picture is required, since pictures[0] is read below.
        if (words.size() < 2) fail("check sheet NAME PICTURE...");
        const std::filesystem::path folder =
            out.empty() ? std::filesystem::current_path() : std::filesystem::path(out);
        std::vector<Image> pictures;
        for (size_t i = 1; i < words.size(); ++i)
            pictures.push_back(readPicture(folder / (words[i] + ".png")));
        constexpr int COLUMNS = 4, GAP = 4;
        // The first picture sets the cell size for all: a larger one is cropped at the right and
        // bottom, a smaller one leaves background showing.
        const int w = pictures[0].width / 2, h = pictures[0].height / 2;
        const int count = static_cast<int>(pictures.size());
        // Rows round up: 5 pictures give (5 + 3) / 4 = 2.
        const int columns = std::min(COLUMNS, count), rows = (count + COLUMNS - 1) / COLUMNS;
        // One gap before each cell and one to close: 3 columns of width 100 make 3 * 104 + 4 =
        // 316.
        Image sheet(columns * (w + GAP) + GAP, rows * (h + GAP) + GAP);
        for (size_t p = 0; p < sheet.pixels.size(); p += 4) {
            sheet.pixels[p] = sheet.pixels[p + 1] = sheet.pixels[p + 2] = 24;
            sheet.pixels[p + 3] = 255;
        }
        for (int k = 0; k < count; ++k) {
            const Image& picture = pictures[static_cast<size_t>(k)];
            const int x0 = GAP + (k % COLUMNS) * (w + GAP), y0 = GAP + (k / COLUMNS) * (h + GAP);
            // The 2 * y + 1 bound keeps the 2x2 block inside a picture smaller than the first.
            for (int y = 0; y < h && 2 * y + 1 < picture.height; ++y)
                for (int x = 0; x < w && 2 * x + 1 < picture.width; ++x) {
                    uint8_t* to = sheet.row(y0 + y) + size_t(x0 + x) * 4;
                    // Adding 2 before dividing rounds to nearest: a sum of 7 gives 2, not 1.
                    for (int c = 0; c < 4; ++c)
                        to[c] = static_cast<uint8_t>(
                            (picture.at(2 * x, 2 * y)[c] + picture.at(2 * x + 1, 2 * y)[c] +
                             picture.at(2 * x, 2 * y + 1)[c] + picture.at(2 * x + 1, 2 * y + 1)[c] + 2) /
                            4);
                }
        }
        std::string error;
        if (!savePng(sheet, (folder / (words[0] + ".png")).string(), error)) fail("{0}", error);
    };
}

}  // namespace Braxo::Sweep

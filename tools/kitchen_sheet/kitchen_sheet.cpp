// kitchen_sheet PANTOVIA OUT_DIR [--at LEVEL1_MS LEVEL30_MS]: the six kitchens side by side, each
// at level 1 from a new profile and busy at level 30 with every device open and every upgrade bought,
// as the real program draws them headless at the window's default size (1136 x 640). Each shot is a
// run of PANTOVIA with --start-level, played by the restaurant's level bot up to the moment shown
// (by default 9 s into level 1 and 20 s into level 30) with an item held in the middle of a drag.
// Writes OUT_DIR/kitchens.png (all twelve, labelled) and each shot as OUT_DIR/kitchens/KEY_LEVEL.png.

#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/bench_common/bench_game.h"
#include "tools/bench_common/kitchen_scenes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kShotW = 1136, kShotH = 640;
// The sheet shows each shot at this scale; the shots themselves are kept at full size beside it.
constexpr double kScale = 0.75;
constexpr double kMargin = 18, kLabelH = 26, kTitleH = 44;

struct Shot {
  const bench::Kitchen* kitchen;
  int level;
  fs::path png;
  std::string label;
};

// Runs exe with args, its console into `log`; the exit status.
int run(const std::string& exe, const std::vector<std::string>& args, const fs::path& log) {
  std::vector<std::string> all = {exe};
  all.insert(all.end(), args.begin(), args.end());
  return bench::runToEnd(exe, all, log.string());
}

bool takeShot(const std::string& exe, const Shot& s, long atMs, const fs::path& work, const fs::path& finished) {
  const std::string name = std::string(s.kitchen->key) + "_" + std::to_string(s.level);
  const fs::path save = work / ("save_" + name), script = work / (name + ".txt");
  fs::remove_all(save);
  fs::remove(s.png);
  if (s.level > 1) {
    fs::copy(finished, save, fs::copy_options::recursive);
  } else {
    fs::create_directories(save);
  }
  // Level 1 as a new player plays it; level 30 with the counter filling up from 8 s on.
  const long servesUntil = s.level > 1 ? bench::kBusyServesUntilMs : atMs;
  const bench::KitchenPlay play(s.kitchen->restaurant, s.level, s.level > 1, atMs, servesUntil);
  std::ofstream(script) << play.text() << play.holdLines(300) << "screenshot " << s.png.string() << "\nquit\n";
  const int status =
      run(exe,
          {"--headless", "--script", script.string(), "--save-dir", save.string(), "--seed", "7", "--start-time",
           bench::kSceneStartTime, "--screen-size", std::to_string(kShotW) + "x" + std::to_string(kShotH),
           "--start-level", std::to_string(s.kitchen->restaurant), std::to_string(s.level)},
          work / (name + ".log"));
  if (status != 0 || !fs::exists(s.png)) {
    std::fprintf(stderr, "kitchen_sheet: the run of %s level %d failed (status %d; see %s)\n", s.kitchen->key, s.level,
                 status, (work / (name + ".log")).c_str());
    return false;
  }
  return true;
}

bool writeSheet(const std::vector<Shot>& shots, const fs::path& out) {
  const double cellW = kShotW * kScale, cellH = kShotH * kScale;
  const int rows = static_cast<int>(shots.size() + 1) / 2;
  const double w = kMargin + 2 * (cellW + kMargin), h = kTitleH + rows * (kLabelH + cellH + kMargin) + kMargin;
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h));
  cairo_t* cr = cairo_create(page);
  cairo_set_source_rgb(cr, 0.2, 0.21, 0.24);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 20);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, kMargin, 30);
  cairo_show_text(
      cr, "The six kitchens at 1136 x 640: level 1 of a new profile, and level 30 busy (every device, every upgrade)");
  cairo_set_font_size(cr, 15);
  bool ok = true;
  for (size_t i = 0; i < shots.size(); ++i) {
    const double x = kMargin + static_cast<double>(i % 2) * (cellW + kMargin);
    const double y = kTitleH + static_cast<double>(i / 2) * (kLabelH + cellH + kMargin);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, x, y + 18);
    cairo_show_text(cr, shots[i].label.c_str());
    cairo_surface_t* img = cairo_image_surface_create_from_png(shots[i].png.c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "kitchen_sheet: cannot read %s\n", shots[i].png.c_str());
      ok = false;
    } else {
      cairo_save(cr);
      cairo_translate(cr, x, y + kLabelH);
      cairo_scale(cr, cellW / cairo_image_surface_get_width(img), cellH / cairo_image_surface_get_height(img));
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(img);
  }
  cairo_destroy(cr);
  ok = cairo_surface_write_to_png(page, out.c_str()) == CAIRO_STATUS_SUCCESS && ok;
  cairo_surface_destroy(page);
  // Cairo keeps the font it looked up for the labels until told to let go.
  cairo_debug_reset_static_data();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 6 && std::string(argv[3]) == "--at")) {
    std::fprintf(stderr, "usage: kitchen_sheet PANTOVIA OUT_DIR [--at LEVEL1_MS LEVEL30_MS]\n");
    return 2;
  }
  const std::string exe = argv[1];
  const fs::path outDir = argv[2], shotDir = outDir / "kitchens";
  const long at1 = argc == 6 ? std::atol(argv[4]) : 9000, at30 = argc == 6 ? std::atol(argv[5]) : 20000;
  const fs::path work = fs::temp_directory_path() / ("pantovia_kitchen_sheet_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  fs::create_directories(shotDir);
  const fs::path finished = work / "finished";
  // The save store reports what it loads on standard output; only this tool's own lines go there.
  FILE* out = bench::quietConsole();
  bench::seedFinishedProfile(finished.string());

  std::vector<Shot> shots;
  for (const bench::Kitchen& k : bench::kitchens())
    for (int level : {1, 30}) {
      const long at = level == 1 ? at1 : at30;
      Shot s{&k, level, shotDir / (std::string(k.key) + "_" + std::to_string(level) + ".png"),
             std::string(k.title) + (level == 1 ? ", level 1" : ", level 30, busy") + " (" + std::to_string(at / 1000) +
                 " s in)"};
      shots.push_back(s);
    }
  bool ok = true;
  for (const Shot& s : shots) ok = takeShot(exe, s, s.level == 1 ? at1 : at30, work, finished) && ok;
  const fs::path sheet = outDir / "kitchens.png";
  ok = ok && writeSheet(shots, sheet);
  if (ok) {
    fs::remove_all(work);
    std::fprintf(out, "kitchen_sheet: %s (and each shot in %s)\n", sheet.c_str(), shotDir.c_str());
  }
  return ok ? 0 : 1;
}

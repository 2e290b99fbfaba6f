// artgen OUTDIR: draws every recipe into OUTDIR at 1x and "_2x", and writes OUTDIR/manifest.txt.
// Exits non-zero, naming the file, when a recipe throws, draws nothing, or two recipes share a name.
//
// artgen --check RESOURCE_DIR SOURCE_DIR...: fails when a source names, in one string literal, an
// "art/....png" that no recipe draws, or a sound or data file missing from RESOURCE_DIR.

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "recipe.h"

namespace artgen {
namespace {

struct Job {
  std::string file;
  int w, h;  // 1x size of the whole picture
  std::string screen;
  int frames = 0, frameW = 0, frameH = 0;
  std::function<void(cairo_t*)> paint;  // draws the whole picture in 1x units
};

std::vector<Job>& jobs() {
  static std::vector<Job> all;
  return all;
}

std::string variantName(const std::string& file) {
  auto dot = file.rfind('.');
  return file.substr(0, dot) + "_2x" + file.substr(dot);
}

// True when some pixel of the columns [x0, x1) is not fully transparent.
bool hasInk(cairo_surface_t* s, int x0, int x1) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  int h = cairo_image_surface_get_height(s);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = x0; x < x1; ++x)
      if (row[x] >> 24) return true;
  }
  return false;
}

void render(const Job& job, int scale, const std::filesystem::path& out) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.w * scale, job.h * scale);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  std::string error;
  try {
    job.paint(cr);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (error.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(cairo_status(cr));
  cairo_destroy(cr);
  if (error.empty()) {
    // Every frame of a sheet must show something, not only the sheet as a whole.
    int cells = job.frames > 0 ? job.frames : 1, cellW = job.w * scale / cells;
    for (int c = 0; c < cells && error.empty(); ++c)
      if (!hasInk(s, c * cellW, (c + 1) * cellW))
        error = job.frames > 0 ? "frame " + std::to_string(c + 1) + " is empty" : "the recipe draws nothing";
  }
  if (error.empty()) {
    std::filesystem::create_directories(out.parent_path());
    if (cairo_surface_write_to_png(s, out.c_str()) != CAIRO_STATUS_SUCCESS) error = "cannot write " + out.string();
  }
  cairo_surface_destroy(s);
  if (!error.empty()) throw std::runtime_error(error);
}

}  // namespace

void addRecipe(Recipe r) {
  if (r.w <= 0 || r.h <= 0 || !r.draw) throw std::invalid_argument("bad recipe " + r.file);
  DrawFn draw = r.draw;
  double w = r.w, h = r.h;
  jobs().push_back({r.file, r.w, r.h, r.screen, 0, 0, 0, [draw, w, h](cairo_t* cr) { draw(cr, w, h); }});
}

void addSheet(SheetRecipe s) {
  if (s.frameW <= 0 || s.frameH <= 0 || s.frames <= 0 || !s.draw) throw std::invalid_argument("bad sheet " + s.file);
  FrameFn draw = s.draw;
  int fw = s.frameW, fh = s.frameH, n = s.frames;
  jobs().push_back({s.file, fw * n, fh, s.screen, n, fw, fh, [draw, fw, fh, n](cairo_t* cr) {
                      for (int i = 0; i < n; ++i) {
                        // Each frame draws in its own cell and cannot spill into its neighbours.
                        cairo_save(cr);
                        cairo_rectangle(cr, i * fw, 0, fw, fh);
                        cairo_clip(cr);
                        cairo_translate(cr, i * fw, 0);
                        cairo_new_path(cr);
                        draw(cr, fw, fh, i);
                        cairo_restore(cr);
                      }
                    }});
}

}  // namespace artgen

namespace {

int checkSources(const std::filesystem::path& resDir, const std::vector<std::filesystem::path>& dirs) {
  std::set<std::string> drawn;
  {
    std::ifstream in(resDir / "manifest.txt");
    for (std::string line; std::getline(in, line);) drawn.insert(line.substr(0, line.find(' ')));
  }
  if (drawn.empty()) {
    std::fprintf(stderr, "artgen: no manifest in %s\n", resDir.c_str());
    return 1;
  }
  const std::regex literal("\"((art/[A-Za-z0-9_./-]+\\.png)|([A-Za-z0-9_]+\\.(mp3|caf|json)))\"");
  int missing = 0;
  for (const auto& dir : dirs) {
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
      auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      std::string text = ss.str();
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        std::string file = (*it)[1].str();
        if (file == "settings.json") continue;  // the save file, written by the game
        bool ok = file.rfind("art/", 0) == 0 ? drawn.count(file) > 0 : std::filesystem::exists(resDir / file);
        if (!ok) {
          std::fprintf(stderr, "%s: no recipe or resource for \"%s\"\n", e.path().c_str(), file.c_str());
          ++missing;
        }
      }
    }
  }
  return missing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace artgen;
  if (argc >= 3 && std::string(argv[1]) == "--check") {
    std::vector<std::filesystem::path> dirs(argv + 3, argv + argc);
    return checkSources(argv[2], dirs);
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: artgen OUTDIR [FILE-PREFIX]\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  const std::string only = argc > 2 ? argv[2] : "";
  auto& all = jobs();
  std::sort(all.begin(), all.end(), [](const Job& a, const Job& b) { return a.file < b.file; });
  for (size_t i = 1; i < all.size(); ++i)
    if (all[i].file == all[i - 1].file) {
      std::fprintf(stderr, "artgen: two recipes draw %s\n", all[i].file.c_str());
      return 1;
    }

  std::atomic<size_t> next{0};
  std::mutex failMutex;
  std::vector<std::string> failures;
  auto worker = [&] {
    for (size_t i; (i = next++) < all.size();) {
      const Job& job = all[i];
      if (!only.empty() && job.file.rfind(only, 0) != 0) continue;
      try {
        render(job, 1, outDir / job.file);
        render(job, 2, outDir / variantName(job.file));
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(failMutex);
        failures.push_back(job.file + ": " + e.what());
      }
    }
  };
  unsigned n = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (!failures.empty()) {
    std::sort(failures.begin(), failures.end());
    for (const auto& f : failures) std::fprintf(stderr, "artgen: %s\n", f.c_str());
    return 1;
  }

  // One line per picture: file, 1x size, the screen that uses it, and the frames of a sheet.
  std::ostringstream manifest;
  for (const Job& job : all) {
    manifest << job.file << ' ' << job.w << 'x' << job.h << ' ' << job.screen;
    if (job.frames > 0) manifest << ' ' << job.frames << '*' << job.frameW << 'x' << job.frameH;
    manifest << '\n';
  }
  if (only.empty()) {
    std::ofstream(outDir / "manifest.txt") << manifest.str();
  }
  std::printf("artgen: %zu pictures drawn at 1x and 2x\n", all.size());
  return 0;
}

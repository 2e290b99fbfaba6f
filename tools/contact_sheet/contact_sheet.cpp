// contact_sheet RESOURCE_DIR OUT_DIR: lays every 1x picture of RESOURCE_DIR/art out with its name
// and natural size on a few PNG pages (OUT_DIR/page1.png, ...), for reviewing the art at a glance.

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kPageW = 1800, kPageMaxH = 3000, kMargin = 16, kLabelH = 16;
// Two full-width sheets fit in one row: the first spans x 16 to 886, the second 902 to 1772,
// within the right limit of 1784.
constexpr double kCellMaxW = 300, kCellMaxH = 190, kSheetMaxW = 870, kSheetMaxH = 100;

struct Item {
  std::string name;
  // Owned by the item list in main, which destroys it after the last page is written; writePage
  // only borrows it.
  cairo_surface_t* img;
  double w, h;      // natural size
  double dw, dh;    // drawn size
  double cellW;     // drawn size or label, whichever is wider
};

// The clip trims the 8 px squares that would stick out past the right and bottom edges when w or h
// is not a multiple of 8.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  // A light checker shows where a picture is transparent.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      double v = ((i + j) % 2) ? 0.88 : 0.96;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// The surface needs its height before anything is drawn, so the rows are measured first; the
// drawing loop must advance y by the same sum per row.
void writePage(const std::vector<std::vector<Item*>>& rows, const fs::path& out) {
  double h = kMargin;
  for (const auto& row : rows) {
    double rh = 0;
    for (auto* it : row) rh = std::max(rh, it->dh);
    h += rh + kLabelH + kMargin;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageW, std::max(h, 100.0));
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.45, 0.47, 0.52);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  double y = kMargin;
  for (const auto& row : rows) {
    double rh = 0, x = kMargin;
    for (auto* it : row) rh = std::max(rh, it->dh);
    for (auto* it : row) {
      double cw = it->cellW;
      checker(cr, x, y, it->dw, it->dh);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // Scaling comes before the source is set, because cairo fixes a source to the transformation
      // in force at that moment.
      cairo_scale(cr, it->dw / it->w, it->dh / it->h);
      cairo_set_source_surface(cr, it->img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      std::string label = it->name + "  " + std::to_string(int(it->w)) + "x" + std::to_string(int(it->h));
      cairo_set_source_rgb(cr, 1, 1, 1);
      // The baseline hangs from the row's tallest picture, not from this one, so all labels of a
      // row line up.
      cairo_move_to(cr, x, y + rh + 12);
      cairo_show_text(cr, label.c_str());
      x += cw + kMargin;
    }
    y += rh + kLabelH + kMargin;
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, out.c_str());
  cairo_surface_destroy(s);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: contact_sheet RESOURCE_DIR OUT_DIR\n");
    return 2;
  }
  fs::path art = fs::path(argv[1]) / "art", outDir = argv[2];
  if (!fs::is_directory(art)) {
    std::fprintf(stderr, "contact_sheet: no folder %s\n", art.c_str());
    return 1;
  }
  std::vector<Item> items;
  for (const auto& e : fs::directory_iterator(art)) {
    std::string name = e.path().filename().string();
    if (e.path().extension() != ".png" || name.find("_2x.") != std::string::npos) continue;
    cairo_surface_t* img = cairo_image_surface_create_from_png(e.path().c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "contact_sheet: cannot read %s\n", name.c_str());
      // Cairo returns an error surface rather than null on failure, so it is still destroyed.
      cairo_surface_destroy(img);
      continue;
    }
    double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    // Small pictures are shown enlarged, so details are visible; sheets span the page.
    bool sheet = w > 4 * h;
    double maxW = sheet ? kSheetMaxW : kCellMaxW, maxH = sheet ? kSheetMaxH : kCellMaxH;
    // The tightest limit wins: 40x40 doubles to 80x80, 600x380 halves to 300x190, and a 600x100
    // sheet stays at its natural size.
    double k = std::min({maxW / w, maxH / h, (w < 80 && h < 80) ? 2.0 : 1.0});
    // Labels are about 6.5 px per character at the page's font size.
    double labelW = (name.size() + 10) * 6.5;
    items.push_back({name, img, w, h, w * k, h * k, std::max(w * k, labelW)});
  }
  // Directory order is unspecified, hence the sort. It must come before the rows are built, since
  // they hold pointers into this vector.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
  fs::create_directories(outDir);
  // A run with fewer pages would otherwise leave the surplus ones of an earlier run behind. Any
  // entry whose name starts with "page" is removed.
  for (const auto& old : fs::directory_iterator(outDir))
    if (old.path().filename().string().rfind("page", 0) == 0) fs::remove(old.path());

  std::vector<std::vector<Item*>> rows;
  double x = kMargin, pageH = kMargin, rowH = 0;
  int page = 0;
  // Numbers pages from 1 and does nothing without rows, so no pictures means no page.
  auto flushPage = [&] {
    if (rows.empty()) return;
    writePage(rows, outDir / ("page" + std::to_string(++page) + ".png"));
    rows.clear();
    pageH = kMargin;
  };
  for (auto& it : items) {
    double cw = it.cellW;
    if (rows.empty() || x + cw > kPageW - kMargin) {
      // pageH covers closed rows only; the open row's height is in rowH until the next row starts.
      if (!rows.empty()) pageH += rowH + kLabelH + kMargin;
      if (pageH + it.dh + kLabelH > kPageMaxH) flushPage();
      rows.emplace_back();
      x = kMargin;
      rowH = 0;
    }
    rows.back().push_back(&it);
    rowH = std::max(rowH, it.dh);
    x += cw + kMargin;
  }
  // The loop writes a page only when a further row does not fit, so the last one is still pending
  // here.
  flushPage();
  for (auto& it : items) cairo_surface_destroy(it.img);
  std::printf("contact_sheet: %zu pictures on %d pages in %s\n", items.size(), page, outDir.c_str());
  return 0;
}

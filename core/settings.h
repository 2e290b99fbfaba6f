#pragma once
// The save store: one flat table of save keys, kept in "settings.json" in the documents folder,
// scrambled. set() stores one value and rewrites the whole file; a SaveGroup makes the sets of one
// progress step a single rewrite.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/globals.h"

namespace game {

class Settings {
 public:
  Settings();
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  // Folder of the save file. Missing folders are created private to the player (0700); an existing
  // folder keeps its permissions.
  void setDirectory(const std::string& dir);
  const std::string& directory() const { return dir_; }
  std::string filePath() const;

  // Takes the save folder for this run, then reads and decodes the file. No file, or one that cannot
  // be opened: console line "Couldn't load settings: " + reason and an empty store. Only a regular
  // file (or a link to one) of at most 16 MB is read; anything else there (a FIFO, a device, a
  // folder, a link to one of them, a larger file) is never opened and counts as one that cannot be.
  // Otherwise "Loaded settings"; a file that does not decode to a JSON object gives an empty store.
  // Whatever stood there, unless it was simply missing, is kept aside under a name of its own
  // ("settings.json.bad", "settings.json.bad.2", ...; a link is moved, not what it points at) before
  // the first save takes its place. When another running game holds the folder, this one reads it
  // but never writes.
  void load();
  // Writes the whole store, scrambled, to a new temporary file in the same folder and renames it over
  // the save, keeping the save's permissions (0600 for a new one). Inside a group it only marks the
  // store for the group's save. A failure is one console line ("Couldn't save settings: ...") and
  // false; the store in memory keeps its values; in the window the player is told once per run.
  bool save();

  // A stored value, or nullptr when the key is absent.
  const nlohmann::json* get(const std::string& key) const;
  // Stores a plain value (number, text) and saves.
  void set(const std::string& key, const nlohmann::json& value);
  // Stores a table by reference: the next save of any key writes its current state.
  void set(const std::string& key, const Table& table);
  // The table stored under key (shared), or nullptr when absent or not a table.
  Table getTable(const std::string& key) const;

  // Groups nest; the store is written once, when the outermost group ends and something was set in
  // it. Prefer SaveGroup, which cannot be left open.
  void beginGroup();
  void endGroup();

  // Every key and its value as it would be written now (tables in their current state).
  nlohmann::json snapshot() const;

  // Fills the store from the raw content of a save file, as load() does after reading it (console
  // line "Loaded settings"); false when it did not decode (empty store, as load()).
  bool loadFromContent(const std::string& content);
  // While off, save() encodes and scrambles the store but writes no file (fuzzing, benchmarks).
  void setWritesEnabled(bool on);
  // While on (the default), each save reaches the disk (fsync) before it replaces the old file, so
  // even a power cut leaves the old or the new save. Headless runs turn it off: a kill still leaves
  // a whole file, since the rename is atomic either way.
  void setSyncWrites(bool on);

  // True once load() has run.
  bool loaded() const;
  // True when load() found the folder held by another running game: nothing is written this run.
  bool lockedOut() const;
  // Forgets the store (as before load) and lets the folder go; the file is untouched. For tests.
  void reset();

 private:
  std::string dir_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  // Console line of a failed save ("Couldn't save settings: WHERE: REASON"); in the window, the first
  // one of the run is also an alert naming the folder and the reason.
  void reportFailure(const std::string& where, const std::string& reason);
  // The alert of the first failure of the run (window only).
  void tellPlayer(const std::string& reason);
  // Keeps the undecodable save under a free ".bad" name; false (reported) when it cannot.
  bool keepAside();
};

Settings& settings();

// Makes every set of the store in its lifetime part of one save, written when it ends (or when the
// outermost of nested groups ends). Must not outlive the store.
class SaveGroup {
 public:
  explicit SaveGroup(Settings& store = settings()) : store_(store) { store_.beginGroup(); }
  ~SaveGroup() { store_.endGroup(); }
  SaveGroup(const SaveGroup&) = delete;
  SaveGroup& operator=(const SaveGroup&) = delete;

 private:
  Settings& store_;
};

// The folder the game saves in: --save-dir, else $XDG_DATA_HOME/pantovia, else
// ~/.local/share/pantovia.
std::string defaultSaveDirectory();

// Decodes a save file without touching it: true and the store's table when it holds a scrambled JSON
// object; false and the reason otherwise (for --dump-save and tools).
bool decodeSaveFile(const std::string& path, nlohmann::json& store, std::string& reason);

}  // namespace game

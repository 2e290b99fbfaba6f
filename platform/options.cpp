// Command-line options.
#include "platform/options.h"

#include <cstdio>

#include "platform/log.h"

namespace pv {

// Registering a name a second time replaces the earlier entry in place, so names stay unique and
// the option keeps its position in the help text.
void Options::add(const std::string& name, const std::string& argName, const std::string& help, Handler h) {
  for (Opt& o : opts_)
    if (o.name == name) {
      o = Opt{name, argName, help, std::move(h)};
      return;
    }
  opts_.push_back(Opt{name, argName, help, std::move(h)});
}

bool Options::parse(int argc, char** argv) {
  help_ = false;
  auto fail = [](const std::string& msg) {
    // An option may be a huge or binary word: the message quotes only the start of it.
    std::fprintf(stderr, "pantovia: %s\n", excerpt(msg, 300).c_str());
    return false;
  };
  // Starts at 1 because argv[0] is the program. A help word only sets the flag and parsing goes
  // on, so a bad option after --help still fails the parse.
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word == "--help" || word == "-h") {
      help_ = true;
      continue;
    }
    // Both "--seed 7" and "--seed=7".
    std::string value;
    bool inlineValue = false;
    // Only words starting with "--" are split, and at the first "=", so "--name=a=b" gives the
    // value "a=b".
    if (auto eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = word.substr(eq + 1);
      word = word.substr(0, eq);
      inlineValue = true;
    }
    const Opt* opt = nullptr;
    for (const Opt& o : opts_)
      if (o.name == word) opt = &o;
    if (!opt) return fail("unknown option " + word + " (see --help)");
    if (opt->argName.empty()) {
      if (inlineValue) return fail(word + " takes no value");
    } else if (!inlineValue) {
      // An argument name of several words ("RESTAURANT LEVEL") takes that many words.
      int words = 1;
      for (char ch : opt->argName)
        if (ch == ' ') ++words;
      // With argc 4 and two words wanted, an option at index 1 may take indexes 2 and 3, while one
      // at index 2 fails because 2 + 2 reaches argc. The inline form skips this count and passes
      // its text whole.
      if (i + words >= argc) return fail(word + " needs " + opt->argName);
      value = argv[++i];
      for (int w = 1; w < words; ++w) value += std::string(" ") + argv[++i];
    }
    std::string err = opt->h ? opt->h(value) : "";
    if (!err.empty()) return fail(word + ": " + err);
  }
  return true;
}

std::string Options::helpText() const {
  std::string out = "Options:\n";
  out += "  --help\n      Shows this text.\n";
  for (const Opt& o : opts_) {
    out += "  " + o.name;
    if (!o.argName.empty()) out += " " + o.argName;
    out += "\n      " + o.help + "\n";
  }
  return out;
}

Options& options() {
  static Options o;
  return o;
}

}  // namespace pv

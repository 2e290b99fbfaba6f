#pragma once
// Command-line options. Every layer registers the options it understands before parsing, so
// `--help` lists them all. A bad option is one clear message and exit status 2.

#include <functional>
#include <string>
#include <vector>

namespace pv {

class Options {
 public:
  // handler gets the argument (empty for flags); returns an error text, or "" when accepted.
  using Handler = std::function<std::string(const std::string& arg)>;
  // argName empty: a flag without argument.
  void add(const std::string& name, const std::string& argName, const std::string& help, Handler h);
  // Parses argv; on error prints "pantovia: <message>" to stderr and returns false.
  bool parse(int argc, char** argv);
  std::string helpText() const;
  bool helpRequested() const { return help_; }

 private:
  struct Opt { std::string name, argName, help; Handler h; };
  std::vector<Opt> opts_;
  bool help_ = false;
};

// The program's option table.
Options& options();

}  // namespace pv

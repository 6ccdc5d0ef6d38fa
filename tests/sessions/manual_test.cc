// The manual page against the program's --help: the options of each form's
// SYNOPSIS are those of its usage lines, and the options the page's OPTIONS
// describe are those the help text describes, for the dialogue and the batch
// form alike, so that neither can gain or lose an option alone.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/sessions/program_session.h"

namespace {
using Options = std::set<std::string>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every "--name" in `text`, hyphens inside the name included ("--plot-format");
// the page writes a hyphen as "\-".
Options OptionsIn(const std::string& text) {
  static const std::regex option(R"((?:--|\\-\\-)([a-z]+(?:(?:-|\\-)[a-z]+)*))");
  Options found;
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
    found.insert("--" + std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-"));
  return found;
}

// The page's source lines of section `name` (.SH), up to the next section.
std::vector<std::string> Section(const std::vector<std::string>& page, const std::string& name) {
  std::vector<std::string> section;
  bool inside = false;
  for (const std::string& line : page) {
    if (line.starts_with(".SH ")) inside = line == ".SH " + name;
    else if (inside) section.push_back(line);
  }
  return section;
}

// One form as the page and the help text show it.
struct FormOptions {
  Options synopsis, described;
};

// The page: SYNOPSIS holds the dialogue's form, then after .PP the batch
// form; OPTIONS holds a subsection for each, an option a .TP tag.
std::vector<FormOptions> PageForms() {
  const std::vector<std::string> page = Lines(SourceFile("doc/grainsize.1"));
  std::vector<FormOptions> forms(1);
  for (const std::string& line : Section(page, "SYNOPSIS")) {
    if (line == ".PP") forms.emplace_back();
    else for (const std::string& option : OptionsIn(line)) forms.back().synopsis.insert(option);
  }
  std::size_t form = 0;
  bool tag = false;
  for (const std::string& line : Section(page, "OPTIONS")) {
    if (line == ".SS The batch form") form = 1;
    if (tag) for (const std::string& option : OptionsIn(line)) forms.at(form).described.insert(option);
    tag = line == ".TP";
  }
  return forms;
}

// The help text: the usage lines up to the first empty line (a line naming
// "grainsize batch" begins the batch form's usage), and an option described
// where a line begins with it.
FormOptions HelpForm(const std::vector<std::string>& arguments, Options* batchUsage = nullptr) {
  SessionRun run;
  run.program = GRAINSIZE_BINARY;
  run.arguments = arguments;
  const SessionOutcome outcome = RunSession(run);
  EXPECT_EQ(DescribeEnd(outcome), "exit 0");
  FormOptions form;
  bool usage = true, batch = false;
  for (const std::string& line : Lines(outcome.screen)) {
    if (line.empty()) usage = false;
    if (usage) {
      batch = batch || line.find("grainsize batch") != std::string::npos;
      for (const std::string& option : OptionsIn(line))
        (batch && batchUsage ? *batchUsage : form.synopsis).insert(option);
    } else if (line.starts_with("  --")) {
      form.described.insert(*OptionsIn(line.substr(0, line.find(' ', 2))).begin());
    }
  }
  return form;
}

std::string Joined(const Options& options) {
  std::string text;
  for (const std::string& option : options) text += option + " ";
  return text;
}

TEST(Manual, SynopsisAndOptionsAreThoseOfTheHelp) {
  const std::vector<FormOptions> page = PageForms();
  ASSERT_EQ(page.size(), 2u) << "the SYNOPSIS shows the dialogue, then the batch form";
  Options batchInDialogueHelp;
  const FormOptions dialogue = HelpForm({"--help"}, &batchInDialogueHelp);
  const FormOptions batch = HelpForm({"batch", "--help"});
  struct Case {
    const char* what;
    Options page, help;
  };
  const Case cases[] = {
      {"the dialogue's SYNOPSIS", page[0].synopsis, dialogue.synopsis},
      {"the dialogue's OPTIONS", page[0].described, dialogue.described},
      {"the batch form's SYNOPSIS", page[1].synopsis, batch.synopsis},
      {"the batch form's OPTIONS", page[1].described, batch.described},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.help.empty()) << c.what;
    EXPECT_EQ(Joined(c.page), Joined(c.help)) << c.what << ": the page, then --help";
  }
  // The dialogue's help shows the batch form's required options only.
  for (const std::string& option : batchInDialogueHelp)
    EXPECT_TRUE(page[1].synopsis.count(option)) << option;
  EXPECT_EQ(Joined(batchInDialogueHelp), "--diameter --method ");
}
}  // namespace

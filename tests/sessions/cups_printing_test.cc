// Printing through a real CUPS server: a private cupsd on a loopback port,
// with its configuration, spool, logs and a queue whose device is a file, all
// in a scratch directory. A printed pass without --printer sends its job to
// `lp`, pointed at that server by CUPS_SERVER; the queue's file must receive
// the bytes the same pass prints to a file, and a refused job or a server that
// has gone stops the pass with the printer message, the result file whole.
#include <gtest/gtest.h>

#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/sessions/program_session.h"

namespace {
// Printed output, the mean of both methods, 0.8 micron, the key; the default
// drive and path; the example file from its first record; the default result
// file; no pausing; a key at each of the two records that fail the checks;
// quit.
const char PrintedPass[] = "y\nM\n0.8\n\n\n\nSAMPLES.PG\n\n\n\nn\n\n\nq\n";

std::string FindCommand(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream directories(std::string(path ? path : "/usr/bin:/bin") + ":/usr/sbin:/sbin");
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// A port on the loopback that nothing listens on now.
int FreeLoopbackPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  close(s);
  return port;
}

// The private server. Its destructor stops it, so it is stopped however the
// test ends.
class PrintServer : public ::testing::Test {
 protected:
  ScratchDirectory scratch;
  std::string server;  // "127.0.0.1:PORT", for CUPS_SERVER
  pid_t cupsd = -1;

  void SetUp() override {
    for (const char* command : {"cupsd", "lpadmin", "lpstat", "lp", "cupsreject", "cupsdisable"}) {
      if (FindCommand(command).empty())
        GTEST_SKIP() << command << " is not installed (scripts/install-deps installs cups and cups-client)";
    }
    // The job goes to the server's default destination, whatever the
    // developer's shell names.
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    // The filter runs as the server's user, who must reach the spool.
    chmod(scratch.path.c_str(), 0755);
    for (const char* folder : {"conf", "spool", "spool/tmp", "log", "cache", "state"})
      std::filesystem::create_directory(scratch / folder);
    WriteConfiguration();
    StartServer();
    if (!HasFatalFailure()) AddQueue();
  }

  ~PrintServer() override { StopServer(); }

  void StopServer() {
    if (cupsd <= 0) return;
    kill(cupsd, SIGTERM);
    int status;
    while (waitpid(cupsd, &status, 0) < 0 && errno == EINTR) {
    }
    cupsd = -1;
  }

  // The environment of every client: this server, and no user's or system's
  // lpoptions choosing another destination.
  std::vector<std::string> ClientEnvironment() const {
    return {"CUPS_SERVER=" + server, "CUPS_SERVERROOT=" + scratch / "conf", "HOME=" + scratch.path};
  }

  SessionOutcome Client(const std::string& command, std::vector<std::string> arguments) const {
    SessionRun run;
    run.program = FindCommand(command);
    run.arguments = std::move(arguments);
    run.environment = ClientEnvironment();
    return RunSession(run);
  }

  // The pass in a folder of its own holding the example file, printing to
  // the spooler, or to `printer` when it is given.
  SessionOutcome Pass(const std::string& folder, const std::string& printer = "") const {
    std::filesystem::create_directory(folder);
    WriteWholeFile(folder + "/SAMPLES.PG", SourceFile("examples/SAMPLES.PG"));
    SessionRun run;
    run.program = GRAINSIZE_BINARY;
    run.arguments = {"--drive", "C=" + folder};
    if (!printer.empty()) run.arguments.insert(run.arguments.end(), {"--printer", printer});
    run.directory = folder;
    run.environment = ClientEnvironment();
    run.script = PrintedPass;
    return RunSession(run);
  }

  // Waits until the server has no job left to print.
  void WaitForTheQueueToEmpty() const {
    for (int tries = 0; tries < 200; ++tries) {
      const SessionOutcome jobs = Client("lpstat", {"-o"});
      if (jobs.exited && jobs.status == 0 && jobs.screen.empty()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the job is still queued:\n" << Client("lpstat", {"-o"}).screen << ServerLog();
  }

  std::string ServerLog() const { return FileText(scratch / "log/error_log"); }

 private:
  // cupsd refuses to run its filters as root: as root they run as nobody.
  void WriteConfiguration() {
    std::string user = "nobody", group = "nogroup";
    if (geteuid() != 0) {
      user = getpwuid(geteuid())->pw_name;
      group = getgrgid(getegid())->gr_name;
    }
    const std::string logs = "ErrorLog " + scratch / "log/error_log" + "\nAccessLog " + scratch / "log/access_log" +
                             "\nPageLog " + scratch / "log/page_log" + "\n";
    WriteWholeFile(scratch / "conf/cups-files.conf",
                   "FileDevice Yes\nServerRoot " + scratch / "conf" + "\nRequestRoot " + scratch / "spool" +
                       "\nTempDir " + scratch / "spool/tmp" + "\nCacheDir " + scratch / "cache" + "\nStateDir " +
                       scratch / "state" + "\nPrintcap " + scratch / "printcap" + "\n" + logs + "User " + user +
                       "\nGroup " + group + "\nSystemGroup root\n");
    // A pass-through driver: the job's bytes go to the device unchanged
    // (gziptoany copies what is not compressed). A queue without a driver
    // sends nothing to a file device in CUPS 2.4.
    WriteWholeFile(scratch / "pass.ppd", std::string(PassThroughDriver));
  }

  void WriteServerConfiguration(int port) {
    server = "127.0.0.1:" + std::to_string(port);
    WriteWholeFile(scratch / "conf/cupsd.conf",
                   "Listen " + server +
                       "\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                       "<Location />\n  Order allow,deny\n  Allow 127.0.0.1\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  }

  // cupsd in the foreground on a free port, until it answers; another port
  // when the one chosen was taken meanwhile.
  void StartServer() {
    for (int attempt = 0; attempt < 3 && cupsd < 0; ++attempt) {
      WriteServerConfiguration(FreeLoopbackPort());
      const std::string program = FindCommand("cupsd");
      const std::string files = scratch / "conf/cups-files.conf", conf = scratch / "conf/cupsd.conf";
      const std::string output = scratch / "log/cupsd.out";
      cupsd = fork();
      if (cupsd == 0) {
        setpgid(0, 0);
        freopen(output.c_str(), "w", stdout);
        dup2(STDOUT_FILENO, STDERR_FILENO);
        execl(program.c_str(), "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int tries = 0; tries < 200 && cupsd > 0; ++tries) {
        const SessionOutcome state = Client("lpstat", {"-h", server, "-r"});
        if (state.exited && state.status == 0 && state.screen.starts_with("scheduler is running")) return;
        int status;
        if (waitpid(cupsd, &status, WNOHANG) == cupsd) cupsd = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      StopServer();
    }
    FAIL() << "cupsd did not start:\n" << FileText(scratch / "log/cupsd.out") << ServerLog();
  }

  // The queue "grain", printing to scratch/paper.prn, the default destination.
  void AddQueue() {
    const SessionOutcome added =
        Client("lpadmin", {"-p", "grain", "-E", "-v", "file://" + scratch / "paper.prn", "-P", scratch / "pass.ppd"});
    ASSERT_EQ(DescribeEnd(added), "exit 0") << added.errors << ServerLog();
    const SessionOutcome chosen = Client("lpadmin", {"-d", "grain"});
    ASSERT_EQ(DescribeEnd(chosen), "exit 0") << chosen.errors;
  }

  static constexpr const char* PassThroughDriver =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
      "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PASS.PPD\"\n*Manufacturer: \"Local\"\n*Product: \"(Pass)\"\n"
      "*ModelName: \"Pass\"\n*ShortNickName: \"Pass\"\n*NickName: \"Pass\"\n*PSVersion: \"(3010.000) 0\"\n"
      "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
      "*Throughput: \"1\"\n*cupsVersion: 2.4\n*cupsFilter2: \"text/plain text/plain 0 gziptoany\"\n"
      "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: A4\n"
      "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
      "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
      "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n";
};

TEST_F(PrintServer, TheQueueReceivesThePrinterStreamOfThePass) {
  const SessionOutcome toFile = Pass(scratch / "file", scratch / "file.prn");
  ASSERT_EQ(DescribeEnd(toFile), "exit 0") << toFile.errors;
  const SessionOutcome spooled = Pass(scratch / "spooled");
  ASSERT_EQ(DescribeEnd(spooled), "exit 0") << spooled.errors;
  WaitForTheQueueToEmpty();
  const std::string paper = FileText(scratch / "paper.prn");
  EXPECT_GT(paper.size(), 10000u);
  EXPECT_TRUE(paper == FileText(scratch / "file.prn")) << "the queue's file differs from the printer stream";
  EXPECT_EQ(FileText(scratch / "spooled/M_SAMPLES.PG"), FileText(scratch / "file/M_SAMPLES.PG"));
}

// A disabled queue still takes the job; it is printed once the queue is
// enabled again.
TEST_F(PrintServer, ADisabledQueueKeepsTheJobUntilItIsEnabled) {
  const SessionOutcome toFile = Pass(scratch / "file", scratch / "file.prn");
  ASSERT_EQ(DescribeEnd(toFile), "exit 0") << toFile.errors;
  ASSERT_EQ(DescribeEnd(Client("cupsdisable", {"grain"})), "exit 0");
  const SessionOutcome spooled = Pass(scratch / "spooled");
  ASSERT_EQ(DescribeEnd(spooled), "exit 0") << spooled.errors;
  EXPECT_NE(Client("lpstat", {"-o"}).screen.find("grain-"), std::string::npos) << "the job waits in the queue";
  ASSERT_EQ(DescribeEnd(Client("cupsenable", {"grain"})), "exit 0");
  WaitForTheQueueToEmpty();
  EXPECT_TRUE(FileText(scratch / "paper.prn") == FileText(scratch / "file.prn"));
}

TEST_F(PrintServer, AJobThatCannotBeSpooledStopsThePassWithThePrinterMessage) {
  const SessionOutcome toFile = Pass(scratch / "file", scratch / "file.prn");
  ASSERT_EQ(DescribeEnd(toFile), "exit 0") << toFile.errors;
  const std::string message = "Printer lp: the print command ended with status 1";
  struct Case {
    const char* what;
    const char* folder;
    const char* lpSays;
  };
  const Case cases[] = {
      {"a queue that refuses jobs", "refused", "is not accepting jobs"},
      {"a server that has gone", "gone", "lp: "},
  };
  for (const Case& c : cases) {
    if (std::string(c.folder) == "refused") {
      ASSERT_EQ(DescribeEnd(Client("cupsreject", {"grain"})), "exit 0");
    } else {
      StopServer();
    }
    const SessionOutcome outcome = Pass(scratch / c.folder);
    EXPECT_EQ(DescribeEnd(outcome), "exit 1") << c.what;
    EXPECT_NE(outcome.errors.find(c.lpSays), std::string::npos) << c.what << ": " << outcome.errors;
    EXPECT_TRUE(outcome.errors.ends_with(message + "\n")) << c.what << ": " << outcome.errors;
    EXPECT_TRUE(ScreenText(outcome.screen).ends_with(message)) << c.what;
    // The pass's result lines were all written before the job was sent.
    EXPECT_EQ(FileText(scratch / (std::string(c.folder) + "/M_SAMPLES.PG")), FileText(scratch / "file/M_SAMPLES.PG")) << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists(scratch / "paper.prn"));
}
}  // namespace

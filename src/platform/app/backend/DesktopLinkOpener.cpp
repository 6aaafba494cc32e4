// Starting the desktop's link handler: fork twice, exec with an argument list,
// and learn through a close-on-exec pipe whether the exec happened.
#include "platform/app/backend/DesktopLinkOpener.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>
#include <fmt/format.h>

#include "platform/app/LinkPolicy.h"
#include "platform/app/backend/SystemLinkOpener.h"
#include "platform/core/Log.h"

namespace ww {
namespace {

// Only async-signal-safe calls after fork: the game has other threads (audio)
// whose locks the child inherits in whatever state they were.
[[noreturn]] void reportAndExit(int reportFd, int error) {
  ssize_t ignored = write(reportFd, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

[[noreturn]] void runGrandchild(char* const* argv, int devNull, int reportFd) {
  if (devNull >= 0) {
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
  }
  execvp(argv[0], argv);
  reportAndExit(reportFd, errno);
}

[[noreturn]] void runMiddle(char* const* argv, int devNull, int reportFd) {
  pid_t grandchild = fork();
  if (grandchild == 0) runGrandchild(argv, devNull, reportFd);
  if (grandchild < 0) reportAndExit(reportFd, errno);
  _exit(0);  // the grandchild is now init's to reap
}

// Blocks only until the grandchild has exec'd (or failed to): the pipe's
// write ends all close at that point.
int readLaunchError(int reportFd) {
  int error = 0;
  ssize_t got;
  do {
    got = read(reportFd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

void reap(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

// Returns 0 when the program is running, else the errno that stopped it.
int launchDetached(const std::string& program, const std::string& argument) {
  std::vector<char> programText(program.begin(), program.end());
  std::vector<char> argumentText(argument.begin(), argument.end());
  programText.push_back('\0');
  argumentText.push_back('\0');
  char* const argv[] = {programText.data(), argumentText.data(), nullptr};

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t middle = fork();
  if (middle == 0) runMiddle(argv, devNull, report[1]);
  const int forkError = middle < 0 ? errno : 0;
  close(report[1]);
  if (devNull >= 0) close(devNull);
  const int launchError = forkError ? forkError : readLaunchError(report[0]);
  close(report[0]);
  if (middle > 0) reap(middle);
  return launchError;
}

}  // namespace

DesktopLinkOpener::DesktopLinkOpener(std::string program) : program_(std::move(program)) {}

bool DesktopLinkOpener::open(const std::string& url) {
  if (!isOpenableLink(url)) return false;
  ++launchAttempts_;
  const int error = launchDetached(program_, url);
  if (error == 0) return true;
  log::warning(fmt::format("app: could not start {}: {}", program_, std::strerror(error)));
  return false;
}

std::unique_ptr<LinkOpener> systemLinkOpener() { return std::make_unique<DesktopLinkOpener>(); }

}  // namespace ww

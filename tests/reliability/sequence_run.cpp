#include "sequence_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "support/headless_form.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace monostabil::testing {
namespace {

// A replay that takes longer than this is taken for a hang.
constexpr unsigned kChildSeconds = 300;

SequenceOutcome Crashed(std::string detail) {
  SequenceOutcome o;
  o.kind = SequenceOutcome::Kind::kCrashed;
  o.rule = "crash";
  o.detail = std::move(detail);
  return o;
}

std::string Serialize(const SequenceOutcome& o) {
  std::ostringstream out;
  const Coverage& c = o.reached;
  out << static_cast<int>(o.kind) << ' ' << o.index << ' ' << c.ticks << ' ' << c.starts << ' '
      << c.stops << ' ' << c.triggers << ' ' << c.pulses_ended << ' ' << c.spinner_steps << ' '
      << c.spinner_limits << ' ' << c.stall_ticks << ' ' << c.steps << '\n'
      << o.rule << '\n'
      << o.detail << '\n';
  return out.str();
}

SequenceOutcome Parse(const std::string& text) {
  std::istringstream in(text);
  SequenceOutcome o;
  int kind = 0;
  Coverage& c = o.reached;
  in >> kind >> o.index >> c.ticks >> c.starts >> c.stops >> c.triggers >> c.pulses_ended >>
      c.spinner_steps >> c.spinner_limits >> c.stall_ticks >> c.steps;
  in.ignore(1);
  std::getline(in, o.rule);
  std::getline(in, o.detail);
  o.kind = static_cast<SequenceOutcome::Kind>(kind);
  return o;
}

void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      return;
    }
    done += static_cast<size_t>(n);
  }
}

// Opens the fonts and draws the pictures once, in this process, by making one window: every
// child then starts from them at once instead of loading fontconfig again. fontconfig keeps
// parts of its configuration behind offsets instead of pointers, which the leak checker
// cannot follow, so what is made here is left out of the children's leak checks.
void PrepareOnce() {
  static bool prepared = false;
  if (prepared) {
    return;
  }
  prepared = true;
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
  { HeadlessForm warm_up; }
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}

}  // namespace

SequenceOutcome ReplayHere(const std::vector<WindowEvent>& events, int frame_every) {
  HeadlessForm window;
  WindowWatch watch(window);
  for (size_t i = 0; i < events.size(); ++i) {
    watch.BeforeEvent();
    Apply(window, events[i]);
    const bool compare_frame =
        (i + 1) % static_cast<size_t>(frame_every) == 0 || i + 1 == events.size();
    if (auto v = watch.AfterEvent(events[i], compare_frame)) {
      SequenceOutcome broken;
      broken.kind = SequenceOutcome::Kind::kBroken;
      broken.index = i;
      broken.rule = v->rule;
      broken.detail = v->detail;
      broken.reached = watch.Reached();
      return broken;
    }
  }
  SequenceOutcome held;
  held.reached = watch.Reached();
  return held;
}

SequenceOutcome ReplayInChild(const std::vector<WindowEvent>& events, int frame_every, bool quiet) {
  PrepareOnce();
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    return Crashed("no pipe to a child");
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipe_fds[0]);
    if (quiet) {
      const int null_fd = open("/dev/null", O_WRONLY);
      dup2(null_fd, STDERR_FILENO);
    }
    alarm(kChildSeconds);
    const SequenceOutcome outcome = ReplayHere(events, frame_every);
#if defined(__SANITIZE_ADDRESS__)
    // The window is gone: whatever it left allocated and unreachable is a leak, and the
    // check ends the child with an error.
    __lsan_do_leak_check();
#endif
    WriteAll(pipe_fds[1], Serialize(outcome));
    close(pipe_fds[1]);
    std::fflush(stdout);
    _exit(0);
  }
  close(pipe_fds[1]);
  if (pid < 0) {
    close(pipe_fds[0]);
    return Crashed("fork failed");
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
    if (n <= 0) {
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    return Crashed(sig == SIGALRM
                       ? "no end after " + std::to_string(kChildSeconds) + " s: the window hangs"
                       : "killed by signal " + std::to_string(sig));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
    return Crashed("ended with exit code " + std::to_string(WEXITSTATUS(status)) +
                   " (see the report above)");
  }
  return Parse(text);
}

bool SameFault(const SequenceOutcome& a, const SequenceOutcome& b) {
  return a.kind == b.kind && a.rule == b.rule;
}

}  // namespace monostabil::testing

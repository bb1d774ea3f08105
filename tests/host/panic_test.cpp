// An exception that nobody catches, on any thread, leaves "panic: ..." in the log before the
// process ends as it would have anyway.

#include "log/panic.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

TEST(Panic, AnUncaughtExceptionOnAThreadIsLoggedThenAborts) {
    TempDir dir;
    const fs::path log = dir / "state" / "zibbo.log";
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        installPanicReport(log);
        std::thread([] { throw std::runtime_error("the bowl fell over"); }).join();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const std::string text = slurp(log);
    EXPECT_NE(text.find("] panic: the bowl fell over\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace purrloft

/*
 * Installs a terminate handler that, on an uncaught exception or std::terminate, appends "panic: "
 * plus the exception's description to a log. It then hands over to the handler that was installed
 * before, and aborts if that handler returns.
 */
#include "log/panic.h"

#include <exception>
#include <memory>
#include <string>

#include "log/log.h"

namespace purrloft {

namespace {

// Never destroyed: a panic may come while static objects are being torn down.
Log* panicLog = nullptr;
std::terminate_handler previous = nullptr;

std::string describe(std::exception_ptr error) {
    if (!error) return "terminate called without an active exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

[[noreturn]] void report() {
    if (panicLog) panicLog->append("panic: " + describe(std::current_exception()));
    if (previous) previous();
    std::abort();
}

}  // namespace

void installPanicReport(const std::filesystem::path& logFile) {
    if (!panicLog) panicLog = std::make_unique<Log>(logFile).release();
    std::terminate_handler before = std::set_terminate(report);
    // The check keeps a second install from recording report itself as the previous handler, which
    // would make it call itself.
    if (before != report) previous = before;
}

}  // namespace purrloft

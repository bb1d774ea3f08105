/*
 * Runs commands on one worker thread per window label, each lane with its own queue. Calls from
 * one label run in submission order, while different labels run in parallel. submit creates a
 * label's lane on first use, and drain waits until every known lane is idle. The destructor stops
 * and joins the lanes after they empty their queues.
 */
#include "commands/runner.h"

#include <vector>

namespace purrloft {

CommandRunner::CommandRunner(Commands& commands) : commands_(commands) {}

CommandRunner::~CommandRunner() {
    std::map<std::string, std::unique_ptr<Lane>> lanes;
    {
        std::lock_guard lock(lanesLock_);
        // The lanes are swapped out under the lock so that later submit and drain calls no longer
        // see them while they are joined.
        lanes.swap(lanes_);
    }
    for (auto& [label, lane] : lanes) {
        {
            std::lock_guard lock(lane->mutex);
            // run exits only once its queue is empty, so jobs already queued still run and reply
            // before the join returns.
            lane->stop = true;
        }
        lane->wake.notify_all();
    }
    for (auto& [label, lane] : lanes) {
        if (lane->thread.joinable()) lane->thread.join();
    }
}

void CommandRunner::submit(CommandContext ctx, std::string name, nlohmann::json args, Reply reply) {
    Lane* lane = nullptr;
    {
        std::lock_guard lock(lanesLock_);
        auto& slot = lanes_[ctx.label];
        if (!slot) {
            slot = std::make_unique<Lane>();
            Lane* l = slot.get();
            // The thread keeps a raw pointer; the Lane stays at one address because the map owns
            // it through unique_ptr.
            l->thread = std::thread([this, l] { run(*l); });
        }
        lane = slot.get();
    }
    bool waiting = false;
    {
        std::lock_guard lock(lane->mutex);
        // The lane's thread sleeps only when its queue is empty and it is not running a call.
        waiting = lane->jobs.empty() && !lane->busy;
        lane->jobs.push_back(
            Job{std::move(ctx), std::move(name), std::move(args), std::move(reply)});
    }
    if (waiting) lane->wake.notify_one();
}

void CommandRunner::drain() {
    std::vector<Lane*> lanes;
    {
        std::lock_guard lock(lanesLock_);
        for (auto& [label, lane] : lanes_) lanes.push_back(lane.get());
    }
    for (Lane* lane : lanes) {
        std::unique_lock lock(lane->mutex);
        lane->idle.wait(lock, [lane] { return lane->jobs.empty() && !lane->busy; });
    }
}

void CommandRunner::run(Lane& lane) {
    std::unique_lock lock(lane.mutex);
    for (;;) {
        lane.wake.wait(lock, [&] { return lane.stop || !lane.jobs.empty(); });
        if (lane.jobs.empty()) return;  // stopping with nothing left
        Job job = std::move(lane.jobs.front());
        lane.jobs.pop_front();
        lane.busy = true;
        lock.unlock();
        // The call is dispatched with the lock released so that submit can queue more calls
        // meanwhile; the reply runs on this lane's thread.
        CommandOutcome outcome = commands_.dispatch(job.ctx, job.name, job.args);
        if (job.reply) job.reply(std::move(outcome));
        lock.lock();
        lane.busy = false;
        if (lane.jobs.empty()) lane.idle.notify_all();
    }
}

}  // namespace purrloft

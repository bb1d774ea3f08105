/*
 * Jobs from any thread collect in a deque under the mutex. The first post into an empty queue
 * schedules one GLib idle callback, which takes the whole batch and runs it in posting order.
 */
#include "platform/linux/main_queue.h"

namespace purrloft {

MainQueue::~MainQueue() { close(); }

void MainQueue::post(std::function<void()> job) {
    std::lock_guard lock(lock_);
    if (closed_) return;
    jobs_.push_back(std::move(job));
    if (source_ == 0)
        source_ = g_idle_add_full(G_PRIORITY_DEFAULT, &MainQueue::drain, this, nullptr);
}

void MainQueue::close() {
    // This is declared before the lock, so the dropped jobs are destroyed after the mutex is
    // released.
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(lock_);
    closed_ = true;
    if (source_ != 0) g_source_remove(source_);
    source_ = 0;
    dropped.swap(jobs_);
}

gboolean MainQueue::drain(gpointer self) {
    auto* q = static_cast<MainQueue*>(self);
    std::deque<std::function<void()>> jobs;
    {
        std::lock_guard lock(q->lock_);
        jobs.swap(q->jobs_);
        // This is cleared while still locked, so a post made while the batch runs schedules a
        // fresh callback.
        q->source_ = 0;
    }
    for (auto& job : jobs) job();
    return G_SOURCE_REMOVE;
}

}  // namespace purrloft

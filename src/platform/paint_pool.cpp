#include "platform/paint_pool.h"

#include <algorithm>

namespace hfc {

namespace {

constexpr std::size_t kMostAhead = 96;
// Workers kept from painting ahead, free for what a frame wants now (a job ahead, once begun, is painted to its end);
// with fewer than three, one paints ahead all the same.
constexpr int kKeptForNow = 2;

}  // namespace

int PaintPool::workers_for_this_machine(int most) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, most);
}

PaintPool::PaintPool(int workers) : most_painting_ahead_(std::max(1, workers - kKeptForNow)) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

PaintPool::~PaintPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wanted_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void PaintPool::paint(std::unique_lock<std::mutex>& lock, const std::shared_ptr<PaintJob>& job) {
    job->state = PaintJob::State::painting;
    const std::uint64_t era = ahead_era_;
    lock.unlock();
    // A painter that cannot paint (out of memory) leaves the picture empty rather than a job never done.
    try {
        job->sprite = Sprite(job->how());
    } catch (...) {
        job->sprite = Sprite();
    }
    lock.lock();
    job->state = PaintJob::State::painted;
    if (job->ahead && era == ahead_era_) done_ahead_.push_back(job);
    painted_.notify_all();
}

void PaintPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wanted_.wait(lock, [this] {
            return stop_ || !now_.empty() || (!ahead_.empty() && painting_ahead_ < most_painting_ahead_);
        });
        if (stop_) return;
        std::shared_ptr<PaintJob> job;
        if (!now_.empty()) {
            job = now_.front();
            now_.pop_front();
        } else {
            const auto soonest = std::min_element(ahead_.begin(), ahead_.end(),
                                                  [](const auto& a, const auto& b) { return a->due < b->due; });
            job = *soonest;
            ahead_.erase(soonest);
        }
        const bool ahead = job->ahead;
        painting_ahead_ += ahead ? 1 : 0;
        paint(lock, job);
        painting_ahead_ -= ahead ? 1 : 0;
    }
}

void PaintPool::queue_now(const std::vector<std::shared_ptr<PaintJob>>& jobs) {
    for (const std::shared_ptr<PaintJob>& job : jobs) {
        if (job->state == PaintJob::State::waiting_ahead) std::erase(ahead_, job);
        if (job->state == PaintJob::State::waiting_ahead || job->state == PaintJob::State::fresh) {
            job->state = PaintJob::State::waiting_now;
            now_.push_back(job);
        }
        job->ahead = false;
    }
    wanted_.notify_all();
}

void PaintPool::help_until(std::unique_lock<std::mutex>& lock, const std::shared_ptr<PaintJob>* first,
                           const std::shared_ptr<PaintJob>* last) {
    // This thread paints with the workers, until the jobs waited for are done and not a job longer; every job queued
    // now is one of the asker's.
    for (;;) {
        if (std::all_of(first, last, [](const auto& j) { return j->state == PaintJob::State::painted; })) return;
        if (now_.empty()) {
            painted_.wait(lock);
            continue;
        }
        const std::shared_ptr<PaintJob> job = now_.front();
        now_.pop_front();
        paint(lock, job);
    }
}

void PaintPool::paint_now(const std::vector<std::shared_ptr<PaintJob>>& jobs) {
    std::unique_lock lock(mutex_);
    queue_now(jobs);
    help_until(lock, jobs.data(), jobs.data() + jobs.size());
}

void PaintPool::run_now(const std::vector<std::function<void()>>& tasks, const std::function<void(std::size_t)>& then) {
    if (tasks.size() == 1 || threads_.empty()) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            tasks[i]();
            if (then) then(i + 1);
        }
        return;
    }
    std::vector<std::shared_ptr<PaintJob>> jobs;
    jobs.reserve(tasks.size());
    for (const std::function<void()>& t : tasks) {
        auto j = std::make_shared<PaintJob>();
        j->how = [&t] {
            t();
            return Raster{};
        };
        jobs.push_back(std::move(j));
    }
    std::unique_lock lock(mutex_);
    queue_now(jobs);
    // The tasks are taken in order, so the first ones are done first, and the workers go on with the rest.
    for (std::size_t done = 0; done < jobs.size();) {
        help_until(lock, jobs.data() + done, jobs.data() + done + 1);
        while (done < jobs.size() && jobs[done]->state == PaintJob::State::painted) ++done;
        if (!then) continue;
        lock.unlock();
        then(done);
        lock.lock();
    }
}

bool PaintPool::paint_ahead(const std::shared_ptr<PaintJob>& job) {
    std::lock_guard lock(mutex_);
    if (threads_.empty() || job->state != PaintJob::State::fresh) return false;
    if (ahead_.size() >= kMostAhead) {
        // The latest queued of those wanted last gives way to a job that may be wanted sooner.
        const auto latest = std::max_element(ahead_.rbegin(), ahead_.rend(),
                                             [](const auto& a, const auto& b) { return a->due < b->due; });
        if ((*latest)->due <= job->due) return false;
        (*latest)->state = PaintJob::State::fresh;
        done_ahead_.push_back(*latest);
        ahead_.erase(std::next(latest).base());
    }
    job->state = PaintJob::State::waiting_ahead;
    job->ahead = true;
    ahead_.push_back(job);
    wanted_.notify_one();
    return true;
}

std::vector<std::shared_ptr<PaintJob>> PaintPool::take_done_ahead() {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<PaintJob>> out;
    out.swap(done_ahead_);
    std::erase_if(out, [](const auto& j) { return !j->ahead; });
    return out;
}

void PaintPool::drop_ahead() {
    std::lock_guard lock(mutex_);
    for (const std::shared_ptr<PaintJob>& job : ahead_) job->state = PaintJob::State::fresh;
    ahead_.clear();
    done_ahead_.clear();
    ahead_era_ += 1;
}

}  // namespace hfc

// Painting beside the frame: worker threads that paint a frame's missing pictures side by side with the main thread,
// and in the background the frames likely to be wanted next. Painters share nothing but constant tables, and each
// thread sets its texts with its own font map, so pictures can be painted on any thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "art/paint/raster.h"
#include "platform/sprite.h"

namespace hfc {

struct PaintJob {
    std::string key;              // the asker's name for it
    std::function<Raster()> how;  // safe to call on any thread
    Sprite sprite;                // once painted
    std::uint64_t due = 0;        // ahead, when it may be wanted, in the asker's frames: the soonest is painted first

    // The pool's, under its lock.
    enum class State : std::uint8_t { fresh, waiting_now, waiting_ahead, painting, painted };
    State state = State::fresh;
    bool ahead = false;
};

class PaintPool {
  public:
    // With no workers every job is painted on the asking thread, and nothing ahead.
    explicit PaintPool(int workers);
    ~PaintPool();
    PaintPool(const PaintPool&) = delete;
    PaintPool& operator=(const PaintPool&) = delete;

    // Workers to use on this machine: some of its cores, leaving the rest to the game and the system; `most` at most.
    [[nodiscard]] static int workers_for_this_machine(int most = 7);
    [[nodiscard]] int threads() const { return static_cast<int>(threads_.size()); }

    // Paints these now, on the workers and this thread, and returns when every one is painted. A job waiting ahead
    // is moved up; one being painted is waited for. Only one thread may ask for jobs now.
    void paint_now(const std::vector<std::shared_ptr<PaintJob>>& jobs);
    // Runs these now, on the workers and this thread, and returns when every one has run: work cut in parts that touch
    // nothing in common. Each time more of the first tasks have run, `then(n)` is called on this thread with how many
    // (the last time with them all) while the workers go on with the rest.
    void run_now(const std::vector<std::function<void()>>& tasks, const std::function<void(std::size_t)>& then = {});
    // Queues a job to be painted when nothing is wanted now, the soonest due first; false if it is not taken (no
    // workers, or enough queued that are due no later). A job due later may be given up for it.
    bool paint_ahead(const std::shared_ptr<PaintJob>& job);
    // The jobs ahead painted, or given up unpainted (left fresh), since the last call, not asked for now since.
    [[nodiscard]] std::vector<std::shared_ptr<PaintJob>> take_done_ahead();
    // Forgets the jobs waiting ahead; those being painted are painted and then forgotten too.
    void drop_ahead();

  private:
    void work();
    // Under the lock: queues jobs to be painted now.
    void queue_now(const std::vector<std::shared_ptr<PaintJob>>& jobs);
    // Under the lock: paints the jobs queued now beside the workers until those in [first, last) are painted.
    void help_until(std::unique_lock<std::mutex>& lock, const std::shared_ptr<PaintJob>* first,
                    const std::shared_ptr<PaintJob>* last);
    // Paints a job taken from a queue, unlocking meanwhile.
    void paint(std::unique_lock<std::mutex>& lock, const std::shared_ptr<PaintJob>& job);

    std::mutex mutex_;
    std::condition_variable wanted_;   // a job is queued, or the pool ends
    std::condition_variable painted_;  // a job is painted
    std::deque<std::shared_ptr<PaintJob>> now_;
    std::vector<std::shared_ptr<PaintJob>> ahead_;  // in the order queued
    std::vector<std::shared_ptr<PaintJob>> done_ahead_;
    std::uint64_t ahead_era_ = 0;  // moves on when the jobs ahead are dropped
    int painting_ahead_ = 0;       // workers painting a job ahead
    int most_painting_ahead_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace hfc

// The paint pool paints what is asked for now before it returns, takes up a job waiting ahead when it is asked for
// now, paints what waits ahead soonest due first with two workers kept free, and forgets it when told to; a big picture
// painted in bands is the picture painted whole; work cut in parts is handed on in order as it is done.
#include "platform/paint_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "art/front/title_art.h"
#include "art/front/tutorial_art.h"
#include "art/match/match_art.h"
#include "art/match/pitch_art.h"
#include "art/scenes/scene_art.h"

namespace hfc {
namespace {

std::shared_ptr<PaintJob> figure_job(int frame) {
    auto job = std::make_shared<PaintJob>();
    job->key = "figure " + std::to_string(frame);
    job->how = [frame] { return paint_picture(pictures::figura(Shirt::own, Anim::running), frame, 1); };
    return job;
}

TEST(PaintPool, PaintsNowWhatIsAskedAndAheadWhatIsQueued) {
    for (int workers : {0, 1, 3}) {
        PaintPool pool(workers);
        std::vector<std::shared_ptr<PaintJob>> now;
        now.reserve(7);
        for (int f = 0; f < 6; ++f) now.push_back(figure_job(f));
        const auto ahead = figure_job(7), taken_up = figure_job(8);
        const bool queued = pool.paint_ahead(ahead);
        EXPECT_EQ(queued, workers > 0) << workers << " workers";
        if (queued) {
            EXPECT_TRUE(pool.paint_ahead(taken_up));
        }
        now.push_back(taken_up);
        pool.paint_now(now);
        for (const auto& job : now) {
            EXPECT_EQ(job->state, PaintJob::State::painted) << job->key;
            EXPECT_FALSE(job->sprite.empty()) << job->key;
        }
        if (!queued) continue;
        std::vector<std::shared_ptr<PaintJob>> painted;
        for (int tries = 0; tries < 2000 && painted.empty(); ++tries) {
            painted = pool.take_done_ahead();
            if (painted.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The job asked for now is the asker's, not one painted ahead.
        ASSERT_EQ(painted.size(), 1u) << workers << " workers";
        EXPECT_EQ(painted.front(), ahead);
    }
}

// Work cut in parts runs on every thread, and the parts are handed on in order, as many at a time as are done from the
// first on, each once.
TEST(PaintPool, RunsPartsNowAndHandsThemOnInOrder) {
    for (int workers : {0, 3}) {
        PaintPool pool(workers);
        std::vector<std::atomic<bool>> done(24);
        std::vector<std::function<void()>> tasks;
        for (std::size_t i = 0; i < done.size(); ++i)
            tasks.emplace_back([&done, i] {
                std::this_thread::sleep_for(std::chrono::microseconds(200 * (i % 3)));
                done[i] = true;
            });
        std::vector<std::size_t> handed;
        pool.run_now(tasks, [&](std::size_t n) {
            for (std::size_t k = 0; k < n; ++k) EXPECT_TRUE(done[k]) << k << " before " << n;
            handed.push_back(n);
        });
        for (std::size_t i = 0; i < done.size(); ++i) EXPECT_TRUE(done[i]) << i;
        ASSERT_FALSE(handed.empty()) << workers << " workers";
        EXPECT_EQ(handed.back(), done.size()) << workers << " workers";
        for (std::size_t i = 1; i < handed.size(); ++i) EXPECT_GT(handed[i], handed[i - 1]) << workers << " workers";
        if (workers == 0) {
            EXPECT_EQ(handed.size(), done.size());
        }
    }
}

// Jobs ahead are painted soonest wanted first, and when enough are queued one wanted later gives way, handed back
// unpainted.
// A pool whose gate jobs hold their workers until the pool is let go of, and a count of those begun.
struct GatedPool {
    std::atomic<bool> open{false};
    std::atomic<int> begun{0};
    PaintPool pool;

    explicit GatedPool(int workers) : pool(workers) {}
    // Opened before the pool's workers are joined, however the test ends.
    ~GatedPool() { open = true; }
    GatedPool(const GatedPool&) = delete;
    GatedPool& operator=(const GatedPool&) = delete;

    std::shared_ptr<PaintJob> gate(const std::string& key) {
        auto j = std::make_shared<PaintJob>();
        j->key = key;
        j->how = [this] {
            begun += 1;
            while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Raster{};
        };
        return j;
    }
    void wait_until_begun(int n) const {
        for (int tries = 0; tries < 2000 && begun < n; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

TEST(PaintPool, JobsAheadGoSoonestFirstAndTheLatestGiveWay) {
    GatedPool gated(1);
    PaintPool& pool = gated.pool;
    std::atomic<bool>& open = gated.open;
    auto gate = gated.gate("gate");
    ASSERT_TRUE(pool.paint_ahead(gate));
    gated.wait_until_begun(1);
    ASSERT_EQ(gated.begun, 1);
    std::vector<std::shared_ptr<PaintJob>> late;
    for (int f = 0;; ++f) {
        auto j = figure_job(f);
        j->due = 5;
        if (!pool.paint_ahead(j)) break;
        late.push_back(j);
    }
    ASSERT_GT(late.size(), 2u);
    auto soon = figure_job(100), sooner = figure_job(101), same = figure_job(102);
    soon->due = 2;
    sooner->due = 1;
    same->due = 5;
    EXPECT_TRUE(pool.paint_ahead(soon));
    EXPECT_TRUE(pool.paint_ahead(sooner));
    EXPECT_FALSE(pool.paint_ahead(same));
    std::vector<std::shared_ptr<PaintJob>> done = pool.take_done_ahead();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0], late[late.size() - 1]);
    EXPECT_EQ(done[1], late[late.size() - 2]);
    for (const auto& j : done) EXPECT_EQ(j->state, PaintJob::State::fresh);
    open = true;
    done.clear();
    for (int tries = 0; tries < 5000 && done.size() < late.size() + 1; ++tries) {
        for (auto& j : pool.take_done_ahead()) done.push_back(j);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(done.size(), late.size() + 1);
    EXPECT_EQ(done[0], gate);
    EXPECT_EQ(done[1], sooner);
    EXPECT_EQ(done[2], soon);
    for (std::size_t i = 3; i < done.size(); ++i) EXPECT_EQ(done[i], late[i - 3]);
}

// A job ahead, once begun, runs to its end: two workers never take one, so that what a frame wants now finds them
// free.
TEST(PaintPool, TwoWorkersStayFreeOfJobsAhead) {
    GatedPool gated(4);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(gated.pool.paint_ahead(gated.gate("gate " + std::to_string(i))));
    gated.wait_until_begun(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(gated.begun, 2);
}

TEST(PaintPool, JobsDroppedAheadAreNotHandedBack) {
    PaintPool pool(1);
    std::vector<std::shared_ptr<PaintJob>> queued;
    for (int f = 0; f < 40; ++f) {
        queued.push_back(figure_job(f));
        ASSERT_TRUE(pool.paint_ahead(queued.back()));
    }
    pool.drop_ahead();
    // One may have been under way; nothing painted before or after the drop comes back.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(pool.take_done_ahead().empty());
    // A dropped job can be asked for again.
    pool.paint_now({queued.back()});
    EXPECT_EQ(queued.back()->state, PaintJob::State::painted);
}

TEST(PaintPool, APictureInBandsIsThePictureWhole) {
    // Crowds, soft glows, chalk and a turned photo.
    for (const Picture* p : {&pictures::match_backdrop(), &pictures::campo_partida(), &pictures::title_backdrop(),
                             &pictures::chalkboard(), &pictures::tutorial_stadium()}) {
        const double scale = 1.28;
        const Raster whole = paint_picture(*p, 0, scale);
        const int bands = 4;
        std::vector<std::uint32_t> stacked;
        for (int b = 0; b < bands; ++b) {
            const int first = whole.height * b / bands, rows = whole.height * (b + 1) / bands - first;
            const Raster band = paint_picture_rows(*p, 0, scale, first, rows);
            ASSERT_EQ(band.width, whole.width) << p->name;
            ASSERT_EQ(band.height, rows) << p->name;
            EXPECT_DOUBLE_EQ(band.offset_y, whole.offset_y + first) << p->name;
            stacked.insert(stacked.end(), band.pixels.begin(), band.pixels.end());
        }
        ASSERT_EQ(stacked.size(), whole.pixels.size()) << p->name;
        // Cairo may round a pixel by a few steps where a clip's edge crosses a band's; no more.
        long differ = 0;
        for (std::size_t i = 0; i < stacked.size(); ++i)
            for (int k = 0; k < 32; k += 8) {
                const int a = static_cast<int>((stacked[i] >> k) & 0xff),
                          b = static_cast<int>((whole.pixels[i] >> k) & 0xff);
                if (std::abs(a - b) > 3) {
                    ++differ;
                    break;
                }
            }
        EXPECT_EQ(differ, 0) << p->name << ": " << differ << " of " << stacked.size() << " pixels";
    }
}

}  // namespace
}  // namespace hfc

// Synthesis of the game's sounds: clicks, coins, whistle, ball, post, net and crowd.
// Everything is built in double precision from oscillators, filtered noise and envelopes, then shaped so that
// no sound clips or pops: a DC blocker, raised-cosine fades at both ends and a fixed peak level per sound.
#include "art/sounds/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "art/paint/dice.h"
#include "art/paint/turns.h"

namespace hfc {

namespace {

using Signal = std::vector<double>;

using kit::Dice;

std::size_t samples_for(double seconds, double sr) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sr));
}

Signal silence(double seconds, double sr) { return Signal(samples_for(seconds, sr), 0.0); }

// Half a cosine from 0 to 1 as u goes from 0 to 1.
double ease(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * u);
}

// State-variable filter (trapezoidal): stays stable and quiet while its frequency is swept.
class Svf {
  public:
    Svf(double sr, double freq, double q) : sr_(sr) { tune(freq, q); }

    void tune(double freq, double q) {
        freq = std::clamp(freq, 5.0, 0.45 * sr_);
        const double g = std::tan(kPi * freq / sr_);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    void step(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        in_ = x;
        band_ = v1;
        low_ = v2;
    }
    double low(double x) {
        step(x);
        return low_;
    }
    double band(double x) {
        step(x);
        return k_ * band_;
    }  // unity gain at the centre
    double high(double x) {
        step(x);
        return in_ - k_ * band_ - low_;
    }

  private:
    double sr_;
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
    double in_ = 0.0, band_ = 0.0, low_ = 0.0;
};

void lowpass(Signal& x, double sr, double freq, double q = 0.707) {
    Svf f(sr, freq, q);
    for (double& v : x) v = f.low(v);
}

// Slowly wandering value in [-1, 1]: random knots every `period` seconds joined by cosine ease.
class Drift {
  public:
    Drift(Dice& rng, double period, double seconds) : period_(period) {
        const std::size_t n = static_cast<std::size_t>(seconds / period) + 3;
        knots_.reserve(n);
        for (std::size_t i = 0; i < n; ++i) knots_.push_back(rng.between(-1, 1));
    }
    double at(double t) const {
        const double p = std::max(0.0, t) / period_;
        const std::size_t i = std::min(static_cast<std::size_t>(p), knots_.size() - 2);
        const double u = ease(p - static_cast<double>(i));
        return knots_[i] + (knots_[i + 1] - knots_[i]) * u;
    }

  private:
    double period_;
    std::vector<double> knots_;
};

// Pink noise by a fixed bank of one-pole filters; about -3 dB per octave over the audible band.
class Pink {
  public:
    double operator()(double w) {
        b0_ = 0.99886 * b0_ + w * 0.0555179;
        b1_ = 0.99332 * b1_ + w * 0.0750759;
        b2_ = 0.96900 * b2_ + w * 0.1538520;
        b3_ = 0.86650 * b3_ + w * 0.3104856;
        b4_ = 0.55000 * b4_ + w * 0.5329522;
        b5_ = -0.7616 * b5_ - w * 0.0168980;
        const double out = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + w * 0.5362;
        b6_ = w * 0.115926;
        return out * 0.11;
    }

  private:
    double b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
};

double rms(const Signal& x, std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1)) {
    to = std::min(to, x.size());
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Adds b scaled so that its RMS is `level` times the RMS of the reference a (a mix by loudness, not by gain).
void mix_by_rms(Signal& a, const Signal& b, double level, double reference_rms) {
    const double r = rms(b);
    if (r <= 0.0) return;
    const double g = level * reference_rms / r;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] += g * b[i];
}

// Gentle saturation, as of voices straining in a shout: rounds the peaks and adds upper harmonics.
void saturate(Signal& x, double drive) {
    double peak = 0.0;
    for (double v : x) peak = std::max(peak, std::abs(v));
    if (peak <= 0.0) return;
    for (double& v : x) v = std::tanh(drive * v / peak);
}

// ---- struck sounds ------------------------------------------------------------------------------------

// A sine partial struck at `at` seconds: a short attack, then exponential decay with time constant tau (s).
void add_partial(Signal& x, double sr, double at, double freq, double amp, double tau, double attack = 0.0005,
                 double phase = 0.0) {
    if (freq >= 0.45 * sr || amp == 0.0) return;
    const std::size_t start = samples_for(at, sr);
    const std::size_t len = std::min(x.size() - std::min(x.size(), start), samples_for(tau * 12.0, sr));
    const double w = kTau * freq / sr;
    for (std::size_t i = 0; i < len; ++i) {
        const double t = static_cast<double>(i) / sr;
        const double env = (1.0 - std::exp(-t / attack)) * std::exp(-t / tau);
        x[start + i] += amp * env * std::sin(phase + w * static_cast<double>(i));
    }
}

// A low thump whose pitch falls from f_end + f_extra to f_end with time constant sweep_tau (s):
// the body of a kicked ball or of a blow on a post.
void add_thump(Signal& x, double sr, double at, double f_end, double f_extra, double sweep_tau, double amp, double tau,
               double attack = 0.0015) {
    const std::size_t start = samples_for(at, sr);
    const std::size_t len = std::min(x.size() - std::min(x.size(), start), samples_for(tau * 12.0, sr));
    double phase = 0.0;
    for (std::size_t i = 0; i < len; ++i) {
        const double t = static_cast<double>(i) / sr;
        const double f = f_end + f_extra * std::exp(-t / sweep_tau);
        const double env = (1.0 - std::exp(-t / attack)) * std::exp(-t / tau);
        x[start + i] += amp * env * std::sin(phase);
        phase += kTau * f / sr;
    }
}

enum class Band { low, band, high };

// A burst of filtered white noise: the slap of leather, the tick of a key, the scrape of a coin.
void add_noise_burst(Signal& x, double sr, Dice& rng, double at, Band kind, double freq, double q, double amp,
                     double tau, double attack = 0.0004) {
    const std::size_t start = samples_for(at, sr);
    const std::size_t len = std::min(x.size() - std::min(x.size(), start), samples_for(tau * 12.0, sr));
    Svf f(sr, freq, q);
    for (std::size_t i = 0; i < len; ++i) {
        const double t = static_cast<double>(i) / sr;
        const double env = (1.0 - std::exp(-t / attack)) * std::exp(-t / tau);
        const double w = rng.between(-1, 1);
        const double y = kind == Band::low ? f.low(w) : kind == Band::band ? f.band(w) : f.high(w);
        x[start + i] += amp * env * y;
    }
}

// ---- voices and rooms ---------------------------------------------------------------------------------

double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Adds one voice of a crowd: a band-limited sawtooth whose pitch (Hz) and level follow the two curves.
// The curves are read every 32 samples; the level is ramped between reads so that it never steps.
void add_voice(Signal& out, double sr, double phase, const std::function<double(double)>& pitch,
               const std::function<double(double)>& level) {
    constexpr std::size_t kBlock = 32;
    double from = level(0.0);
    for (std::size_t s = 0; s < out.size(); s += kBlock) {
        const std::size_t e = std::min(out.size(), s + kBlock);
        const double to = level(static_cast<double>(s + kBlock) / sr);
        const double dt = std::clamp(pitch((static_cast<double>(s) + kBlock / 2.0) / sr) / sr, 1e-6, 0.45);
        if (from <= 0.0 && to <= 0.0) {
            phase = std::fmod(phase + dt * static_cast<double>(e - s), 1.0);
        } else {
            for (std::size_t i = s; i < e; ++i) {
                const double g = from + (to - from) * static_cast<double>(i - s) / kBlock;
                out[i] += g * (2.0 * phase - 1.0 - poly_blep(phase, dt));
                phase += dt;
                if (phase >= 1.0) phase -= 1.0;
            }
        }
        from = to;
    }
}

// The first three formants of a vowel (Hz) and the weights of the upper two.
struct Vowel {
    double f1, f2, f3;
    double g2, g3;
};

constexpr Vowel kAh{760, 1180, 2500, 0.75, 0.40};
constexpr Vowel kEh{560, 1750, 2500, 0.65, 0.35};
constexpr Vowel kOh{480, 820, 2450, 0.60, 0.15};
constexpr Vowel kUh{620, 1050, 2400, 0.55, 0.18};

// Shapes a sum of voice sources into a vowel. The formants are broad, as in a crowd of many throats.
Signal vowel_filter(const Signal& src, double sr, Vowel v) {
    Svf b1(sr, v.f1, 3.0), b2(sr, v.f2, 4.0), b3(sr, v.f3, 5.0), chest(sr, 250.0, 0.7);
    Signal out(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const double x = src[i];
        out[i] = b1.band(x) + v.g2 * b2.band(x) + v.g3 * b3.band(x) + 0.15 * chest.low(x);
    }
    return out;
}

// A small mono hall: four damped feedback combs in parallel, then two allpasses (Schroeder's layout).
// rt60 is the time (s) for the tail to fall by 60 dB; wet is the share of the tail in the output.
void reverb(Signal& x, double sr, double rt60, double wet) {
    constexpr std::array kCombMs{29.7, 37.1, 41.1, 43.7};
    constexpr std::array kAllpassMs{5.0, 1.7};
    struct Line {
        std::vector<double> buf;
        std::size_t pos = 0;
        double g = 0.0;
        double damp = 0.0;
    };
    std::array<Line, 4> combs;
    for (std::size_t c = 0; c < combs.size(); ++c) {
        combs[c].buf.assign(std::max<std::size_t>(1, samples_for(kCombMs[c] / 1000.0, sr)), 0.0);
        combs[c].g = std::pow(10.0, -3.0 * (kCombMs[c] / 1000.0) / rt60);
    }
    std::array<Line, 2> passes;
    for (std::size_t a = 0; a < passes.size(); ++a) {
        passes[a].buf.assign(std::max<std::size_t>(1, samples_for(kAllpassMs[a] / 1000.0, sr)), 0.0);
    }
    const double damping = 1.0 - std::exp(-kTau * 4500.0 / sr);  // the hall swallows the top end first
    for (double& v : x) {
        double tail = 0.0;
        for (Line& c : combs) {
            const double y = c.buf[c.pos];
            c.damp += damping * (y - c.damp);
            c.buf[c.pos] = v + c.g * c.damp;
            c.pos = (c.pos + 1) % c.buf.size();
            tail += y;
        }
        tail *= 0.25;
        for (Line& a : passes) {
            const double y = a.buf[a.pos];
            const double in = tail + 0.6 * y;
            a.buf[a.pos] = in;
            a.pos = (a.pos + 1) % a.buf.size();
            tail = y - 0.6 * in;
        }
        v = (1.0 - wet) * v + wet * 2.0 * tail;
    }
}

// ---- finishing ---------------------------------------------------------------------------------------

// One-pole DC blocker (about 20 Hz): a thump or a vowel filter may leave an offset that would click.
void block_dc(Signal& x, double sr) {
    const double r = std::exp(-kTau * 20.0 / sr);
    double prev_in = 0.0, prev_out = 0.0;
    for (double& v : x) {
        const double y = v - prev_in + r * prev_out;
        prev_in = v;
        prev_out = y;
        v = y;
    }
}

// Scales to the given peak (dB below full scale) and rounds to 16 bits.
std::vector<std::int16_t> to_pcm(const Signal& x, double peak_db) {
    double peak = 0.0;
    for (double v : x) peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> out(x.size(), 0);
    if (peak <= 0.0) return out;
    const double scale = 32767.0 * std::pow(10.0, peak_db / 20.0) / peak;
    for (std::size_t i = 0; i < x.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(x[i] * scale), -32767L, 32767L));
    }
    return out;
}

// A sound played once: no offset, raised-cosine fades over fade_in and fade_out seconds, so that its first
// and last samples are exactly 0, then the peak level.
std::vector<std::int16_t> finish_one_shot(Signal x, double sr, double peak_db, double fade_in, double fade_out) {
    block_dc(x, sr);
    const std::size_t n = x.size();
    const std::size_t in = std::min(n, std::max<std::size_t>(2, samples_for(fade_in, sr)));
    const std::size_t out = std::min(n, std::max<std::size_t>(2, samples_for(fade_out, sr)));
    for (std::size_t i = 0; i < in; ++i) x[i] *= ease(static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out; ++i) {
        x[n - 1 - i] *= ease(static_cast<double>(i) / static_cast<double>(out));
    }
    return to_pcm(x, peak_db);
}

// A looped sound cut from a longer take `a`: the loop is the `length` samples after `skip` (the take's
// warm-up, while the hall fills), and the take's next `xfade` samples are cross-faded at equal power over
// the loop's head. The loop's last sample is then the take's sample just before the one that now opens it,
// so playing it round joins two neighbouring samples of one recording. The length is moved back by up to
// 50 ms to a zero crossing, so the loop also starts and ends at silence.
std::vector<std::int16_t> finish_loop(Signal a, double sr, std::size_t skip, std::size_t length, std::size_t xfade,
                                      double peak_db) {
    block_dc(a, sr);
    const std::size_t search = samples_for(0.05, sr);
    std::size_t best = length;
    double best_cost = 1e300;
    for (std::size_t len = length; len + search > length && len > xfade; --len) {
        const double before = a[skip + len - 1];
        const double after = a[skip + len];
        if ((before <= 0.0) != (after <= 0.0) || after == 0.0) {
            const double cost = std::abs(before) + std::abs(after);
            if (cost < best_cost) {
                best_cost = cost;
                best = len;
            }
        }
    }
    const auto head = a.begin() + static_cast<std::ptrdiff_t>(skip);
    Signal loop(head, head + static_cast<std::ptrdiff_t>(best));
    for (std::size_t i = 0; i < xfade; ++i) {
        const double theta = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(xfade);
        loop[i] = a[skip + i] * std::sin(theta) + a[skip + best + i] * std::cos(theta);
    }
    return to_pcm(loop, peak_db);
}

// ---- the sounds ---------------------------------------------------------------------------------------

// Press of a button: a soft, woody tock that falls a little in pitch.
std::vector<std::int16_t> click(double sr) {
    Dice rng(0xC11C);
    Signal x = silence(0.06, sr);
    add_thump(x, sr, 0.0, 1450.0, 650.0, 0.004, 1.0, 0.010, 0.0007);
    add_partial(x, sr, 0.0, 3800.0, 0.22, 0.004, 0.0006);
    add_noise_burst(x, sr, rng, 0.0, Band::band, 3000.0, 1.2, 0.35, 0.002, 0.0006);
    lowpass(x, sr, 7000.0);
    return finish_one_shot(std::move(x), sr, -12.0, 0.001, 0.012);
}

// Release of a back button: two quick tocks, the second lower, as if stepping back.
std::vector<std::int16_t> click2(double sr) {
    Dice rng(0xC11C2);
    Signal x = silence(0.11, sr);
    add_thump(x, sr, 0.0, 1100.0, 400.0, 0.004, 1.0, 0.009, 0.0007);
    add_noise_burst(x, sr, rng, 0.0, Band::band, 2200.0, 1.2, 0.30, 0.002, 0.0006);
    add_thump(x, sr, 0.038, 780.0, 250.0, 0.005, 0.8, 0.012, 0.0007);
    add_noise_burst(x, sr, rng, 0.038, Band::band, 1600.0, 1.2, 0.25, 0.002, 0.0006);
    lowpass(x, sr, 6000.0);
    return finish_one_shot(std::move(x), sr, -12.0, 0.001, 0.015);
}

// A key of the on-screen keyboard: a light plastic tick with a little body under it.
std::vector<std::int16_t> tecla(double sr) {
    Dice rng(0x7EC1A);
    Signal x = silence(0.05, sr);
    add_noise_burst(x, sr, rng, 0.0, Band::band, 4200.0, 1.8, 1.0, 0.0035, 0.0007);
    add_partial(x, sr, 0.0, 2600.0, 0.30, 0.005, 0.0006);
    add_partial(x, sr, 0.0, 420.0, 0.35, 0.007, 0.0008);
    lowpass(x, sr, 8000.0);
    return finish_one_shot(std::move(x), sr, -15.0, 0.001, 0.010);
}

// A completed deal: a handful of coins dropped on a counter. Each coin rings with the inharmonic modes of a
// thin disc; the later ones land softer and closer together.
std::vector<std::int16_t> dinheiro(double sr) {
    Dice rng(0xD1A4E1);
    Signal x = silence(1.05, sr);
    constexpr std::array kRatio{1.0, 2.09, 3.41, 3.91};
    constexpr std::array kAmp{1.0, 0.7, 0.45, 0.3};
    constexpr std::array kDecay{0.16, 0.11, 0.075, 0.055};
    double at = 0.0;
    double loud = 1.0;
    for (int coin = 0; coin < 8; ++coin) {
        const double f0 = rng.between(1900.0, 3000.0);
        const double a = loud * rng.between(0.75, 1.0);
        for (std::size_t k = 0; k < kRatio.size(); ++k) {
            add_partial(x, sr, at, f0 * kRatio[k], a * kAmp[k], kDecay[k], 0.0004, rng.between(0.0, kTau));
        }
        add_noise_burst(x, sr, rng, at, Band::high, 3500.0, 0.7, 0.5 * a, 0.0015);
        at += rng.between(0.045, 0.11) * (coin < 4 ? 1.0 : 0.7);
        loud *= 0.84;
    }
    lowpass(x, sr, 12000.0);
    return finish_one_shot(std::move(x), sr, -6.0, 0.0008, 0.12);
}

// The final whistle: two short blasts and a long one on a pea whistle. The rolling pea makes the fast trill,
// a wobble of about 27 Hz in both pitch and loudness; breath hisses around the tone.
std::vector<std::int16_t> apito(double sr) {
    Dice rng(0xA9170);
    constexpr double kLength = 1.72;
    constexpr double kTone = 3150.0;  // Hz
    constexpr std::array<std::pair<double, double>, 3> kBlasts{{{0.02, 0.24}, {0.36, 0.58}, {0.72, 1.62}}};
    Signal x = silence(kLength, sr);
    const Drift rate(rng, 0.15, kLength);
    const Drift depth(rng, 0.25, kLength);
    Svf breath_band(sr, kTone, 6.0);
    Svf breath_low(sr, 1800.0, 0.7);
    double phase = 0.0, trill = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        double env = 0.0, since = 1.0;
        for (const auto& [from, to] : kBlasts) {
            if (t >= from && t < to) {
                since = t - from;
                env = ease(since / 0.018) * ease((to - t) / 0.035);
            }
        }
        trill += kTau * (27.0 + 2.5 * rate.at(t)) / sr;
        const double wobble = std::sin(trill);
        const double scoop = 1.0 - 0.06 * std::exp(-since / 0.02);  // each blast starts a little flat
        const double f = kTone * scoop * (1.0 + (0.03 + 0.01 * depth.at(t)) * wobble);
        phase += kTau * f / sr;
        double tone = std::sin(phase);
        if (2.0 * f < 0.45 * sr) tone += 0.12 * std::sin(2.0 * phase);
        if (3.0 * f < 0.45 * sr) tone += 0.04 * std::sin(3.0 * phase);
        const double w = rng.between(-1, 1);
        const double breath = 0.22 * breath_band.band(w) + 0.05 * breath_low.low(w);
        x[i] = env * ((0.8 + 0.2 * std::sin(trill + 0.6)) * tone + breath);
    }
    return finish_one_shot(std::move(x), sr, -4.0, 0.002, 0.02);
}

// A kick or a touch of the ball: a falling low thump, the hollow ring of the shell and the slap of leather.
std::vector<std::int16_t> bola(double sr) {
    Dice rng(0xB01A);
    Signal x = silence(0.32, sr);
    add_thump(x, sr, 0.0, 75.0, 120.0, 0.015, 1.0, 0.06);
    add_partial(x, sr, 0.0, 380.0, 0.2, 0.025, 0.001);
    add_noise_burst(x, sr, rng, 0.0, Band::low, 2200.0, 0.7, 0.6, 0.005, 0.0005);
    return finish_one_shot(std::move(x), sr, -3.0, 0.001, 0.04);
}

// The ball off a post or the bar: the blow, then the metal tube ringing in its bending modes (ratios of a
// free bar). Each mode is a pair a fraction of a hertz apart, so the ring shimmers as it dies.
std::vector<std::int16_t> trave(double sr) {
    Dice rng(0x78A7E);
    Signal x = silence(1.9, sr);
    add_thump(x, sr, 0.0, 90.0, 140.0, 0.012, 0.6, 0.04);
    add_noise_burst(x, sr, rng, 0.0, Band::low, 4000.0, 0.7, 0.5, 0.004, 0.0004);
    constexpr double kBase = 520.0;  // Hz
    constexpr std::array kRatio{1.0, 2.756, 5.404, 8.933, 13.34, 18.64};
    constexpr std::array kAmp{0.55, 1.0, 0.55, 0.3, 0.25, 0.15};
    constexpr std::array kDecay{0.70, 0.50, 0.30, 0.17, 0.06, 0.035};
    for (std::size_t k = 0; k < kRatio.size(); ++k) {
        const double f = kBase * kRatio[k];
        const double beat = 0.6 * static_cast<double>(k + 1);
        add_partial(x, sr, 0.0, f - beat, 0.5 * kAmp[k], kDecay[k], 0.0006, rng.between(0.0, kTau));
        add_partial(x, sr, 0.0, f + beat, 0.5 * kAmp[k], kDecay[k], 0.0006, rng.between(0.0, kTau));
    }
    return finish_one_shot(std::move(x), sr, -3.0, 0.001, 0.35);
}

// The ball in the net: a muffled thud, then the swish of the mesh, a noise band that sweeps up as the net
// stretches and settles back down, fluttering as the cords rub.
std::vector<std::int16_t> bola_rede(double sr) {
    Dice rng(0x4EDE);
    constexpr double kLength = 0.8;
    Signal x = silence(kLength, sr);
    add_thump(x, sr, 0.0, 70.0, 60.0, 0.02, 0.35, 0.05, 0.003);
    const Drift flutter(rng, 1.0 / 60.0, kLength);
    Svf swish(sr, 1400.0, 1.4);
    Svf hiss(sr, 5000.0, 0.7);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        if (i % 16 == 0) {
            const double rise = 1400.0 + 2200.0 * (1.0 - std::exp(-t / 0.03));
            const double fall = 1800.0 + 1800.0 * std::exp(-std::max(0.0, t - 0.09) / 0.25);
            swish.tune(t < 0.09 ? rise : std::min(rise, fall), 1.4);
        }
        const double env = ease(t / 0.03) * std::exp(-std::max(0.0, t - 0.03) / 0.17);
        const double w = rng.between(-1, 1);
        x[i] += env * (0.65 + 0.35 * flutter.at(t)) * (swish.band(w) + 0.25 * hiss.high(w));
    }
    lowpass(x, sr, 9000.0);
    return finish_one_shot(std::move(x), sr, -5.0, 0.002, 0.08);
}

// The two curves of one voice of a crowd: its pitch (Hz) and its level, both against time (s).
struct VoiceShape {
    std::function<double(double)> pitch;
    std::function<double(double)> level;
};

// Sums voices made by `shape` (one call per voice) into groups by vowel, then filters each group.
Signal crowd_voices(double sr, double seconds, Dice& rng, int count, const std::vector<Vowel>& vowels,
                    const std::function<VoiceShape(Dice&)>& shape) {
    std::vector<Signal> groups(vowels.size(), silence(seconds, sr));
    for (int v = 0; v < count; ++v) {
        const VoiceShape s = shape(rng);
        add_voice(groups[static_cast<std::size_t>(v) % vowels.size()], sr, rng.between(0, 1), s.pitch, s.level);
    }
    Signal out = silence(seconds, sr);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Signal f = vowel_filter(groups[g], sr, vowels[g]);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += f[i];
    }
    return out;
}

// A voice's pitch as a man's or a woman's, 60 to 40.
double voice_pitch(Dice& rng, double low_man, double high_man, double low_woman, double high_woman) {
    return rng.between(0, 1) < 0.6 ? rng.between(low_man, high_man) : rng.between(low_woman, high_woman);
}

// The crowd's roar at a goal: voices jump in within a third of a second, their pitch rising with the
// shout, hands clap under it, and the roar dies away over two seconds into the hall.
std::vector<std::int16_t> gol(double sr) {
    Dice rng(0x601);
    static constexpr double kLength = 4.2;
    auto shape = [](Dice& r) {
        const double f0 = voice_pitch(r, 140.0, 230.0, 240.0, 380.0);
        const double onset = r.between(0.0, 0.35);
        const double attack = r.between(0.12, 0.3);
        const double end = r.between(1.7, 3.0);
        const double decay = r.between(0.3, 0.6);
        const double amp = r.between(0.4, 1.0);
        const double vib = r.between(4.5, 6.5), vib_phase = r.between(0.0, kTau);
        const auto wander = std::make_shared<Drift>(r, 0.3, kLength);
        VoiceShape s;
        s.pitch = [=](double t) {
            const double lift = 0.82 + 0.3 * (1.0 - std::exp(-std::max(0.0, t - onset) / 0.25));
            const double sag = 1.0 - 0.12 * (1.0 - std::exp(-std::max(0.0, t - end) / 0.5));
            const double vibrato = 0.02 * std::sin(kTau * vib * t + vib_phase);
            return f0 * lift * sag * (1.0 + vibrato + 0.03 * wander->at(t));
        };
        s.level = [=](double t) {
            if (t < onset) return 0.0;
            const double up = ease((t - onset) / attack);
            return amp * up * (t < end ? 1.0 : std::exp(-(t - end) / decay));
        };
        return s;
    };
    Signal x = crowd_voices(sr, kLength, rng, 64, {kAh, kAh, kEh}, shape);
    saturate(x, 1.8);
    const double voices = rms(x);

    // The breath of thousands: noise under the same swell.
    Signal hiss = silence(kLength, sr);
    Pink pink;
    Svf body(sr, 1000.0, 0.8);
    for (std::size_t i = 0; i < hiss.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const double env = ease(t / 0.3) * (t < 1.8 ? 1.0 : std::exp(-(t - 1.8) / 0.7));
        const double p = pink(rng.between(-1, 1));
        hiss[i] = env * (body.band(p) + 0.4 * p);
    }
    lowpass(hiss, sr, 5000.0);
    mix_by_rms(x, hiss, 0.7, voices);

    // Applause, thickening after the first shout.
    Signal claps = silence(kLength, sr);
    for (int c = 0; c < 320; ++c) {
        const double at = 0.4 + 2.8 * std::sqrt(rng.between(0, 1));
        const double fade = at < 2.0 ? 1.0 : std::exp(-(at - 2.0) / 0.6);
        const double tone = rng.between(900.0, 2400.0);
        const double amp = fade * rng.between(0.3, 1.0);
        add_noise_burst(claps, sr, rng, at, Band::band, tone, 1.0, amp, rng.between(0.004, 0.009), 0.0006);
    }
    lowpass(claps, sr, 6000.0);
    mix_by_rms(x, claps, 0.25, voices);

    reverb(x, sr, 2.0, 0.3);
    return finish_one_shot(std::move(x), sr, -3.0, 0.005, 0.4);
}

// The crowd's groan at a miss or a goal against: a sudden "ohh" whose pitch sinks as it fades.
std::vector<std::int16_t> torcidaTriste(double sr) {
    Dice rng(0x7415E);
    static constexpr double kLength = 3.0;
    auto shape = [](Dice& r) {
        const double f0 = voice_pitch(r, 100.0, 170.0, 180.0, 260.0);
        const double onset = r.between(0.0, 0.15);
        const double attack = r.between(0.08, 0.15);
        const double hold = r.between(0.45, 0.9);
        const double decay = r.between(0.5, 0.8);
        const double amp = r.between(0.4, 1.0);
        const double vib = r.between(4.0, 6.0), vib_phase = r.between(0.0, kTau);
        const auto wander = std::make_shared<Drift>(r, 0.35, kLength);
        VoiceShape s;
        s.pitch = [=](double t) {
            const double sink = 1.12 - 0.32 * (1.0 - std::exp(-std::max(0.0, t - onset) / 0.6));
            return f0 * sink * (1.0 + 0.015 * std::sin(kTau * vib * t + vib_phase) + 0.03 * wander->at(t));
        };
        s.level = [=](double t) {
            if (t < onset) return 0.0;
            const double up = ease((t - onset) / attack);
            return amp * up * (t < hold ? 1.0 : std::exp(-(t - hold) / decay));
        };
        return s;
    };
    Signal x = crowd_voices(sr, kLength, rng, 44, {kOh, kUh}, shape);
    const double voices = rms(x);

    Signal sigh = silence(kLength, sr);
    Pink pink;
    for (std::size_t i = 0; i < sigh.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        const double env = ease(t / 0.12) * (t < 0.6 ? 1.0 : std::exp(-(t - 0.6) / 0.6));
        sigh[i] = env * pink(rng.between(-1, 1));
    }
    lowpass(sigh, sr, 1000.0);
    mix_by_rms(x, sigh, 0.45, voices);

    reverb(x, sr, 2.0, 0.3);
    return finish_one_shot(std::move(x), sr, -4.0, 0.005, 0.35);
}

// The crowd bed under a match: many distant people talking in phrases over a murmur, in a large hall.
// It is cut into a loop of about ten seconds (see finish_loop).
std::vector<std::int16_t> torcidaJogo(double sr) {
    Dice rng(0x7041DA);
    static constexpr double kWarm = 0.5, kLoop = 10.0, kFade = 1.0;
    static constexpr double kLength = kWarm + kLoop + kFade + 0.1;
    auto shape = [](Dice& r) {
        const double f0 = voice_pitch(r, 95.0, 160.0, 170.0, 280.0);
        const double amp = r.between(0.3, 1.0);
        const double rate = r.between(3.0, 5.5), rate_phase = r.between(0.0, kTau);
        const auto wander = std::make_shared<Drift>(r, 0.45, kLength);
        // Phrases of speech with pauses between; the first may already be under way.
        auto phrases = std::make_shared<std::vector<std::pair<double, double>>>();
        for (double t = -r.between(0.0, 2.0); t < kLength;) {
            const double len = r.between(0.6, 2.2);
            phrases->emplace_back(t, t + len);
            t += len + r.between(0.3, 2.5);
        }
        VoiceShape s;
        s.pitch = [=](double t) {
            return f0 * (1.0 + 0.08 * wander->at(t) + 0.025 * std::sin(kTau * rate * t + rate_phase));
        };
        s.level = [=](double t) {
            double gate = 0.0;
            for (const auto& [from, to] : *phrases) {
                if (t > from && t < to) gate = ease((t - from) / 0.06) * ease((to - t) / 0.06);
            }
            if (gate <= 0.0) return 0.0;
            const double syllable = std::sin(kPi * rate * t + rate_phase);
            return amp * gate * (0.3 + 0.7 * syllable * syllable);
        };
        return s;
    };
    Signal x = crowd_voices(sr, kLength, rng, 60, {kAh, kEh, kOh}, shape);
    const double voices = rms(x);

    Signal murmur = silence(kLength, sr);
    Pink pink;
    Svf band(sr, 500.0, 0.6);
    const Drift swell(rng, 2.5, kLength);
    for (std::size_t i = 0; i < murmur.size(); ++i) {
        const double t = static_cast<double>(i) / sr;
        murmur[i] = (0.9 + 0.1 * swell.at(t)) * band.band(pink(rng.between(-1, 1)));
    }
    mix_by_rms(x, murmur, 0.6, voices);

    // The consonants of the chatter: short hisses and ticks scattered through it.
    Signal consonants = silence(kLength, sr);
    for (int c = 0; c < 260; ++c) {
        const double at = rng.between(0.0, kLength - 0.1);
        const double tone = rng.between(2500.0, 6000.0);
        const double amp = rng.between(0.2, 1.0);
        add_noise_burst(consonants, sr, rng, at, Band::band, tone, 1.5, amp, rng.between(0.006, 0.02), 0.004);
    }
    mix_by_rms(x, consonants, 0.12, voices);

    lowpass(x, sr, 5000.0);  // the crowd is across the pitch
    reverb(x, sr, 1.6, 0.35);
    return finish_loop(std::move(x), sr, samples_for(kWarm, sr), samples_for(kLoop, sr), samples_for(kFade, sr), -10.0);
}

}  // namespace

bool loops(Som som) { return som == Som::torcidaJogo; }

std::vector<std::int16_t> synthesize(Som som, int sample_rate) {
    if (sample_rate < 8000 || sample_rate > 192000) return {};
    const double sr = sample_rate;
    switch (som) {
        case Som::click:
            return click(sr);
        case Som::click2:
            return click2(sr);
        case Som::tecla:
            return tecla(sr);
        case Som::dinheiro:
            return dinheiro(sr);
        case Som::apito:
            return apito(sr);
        case Som::bola:
            return bola(sr);
        case Som::bola_rede:
            return bola_rede(sr);
        case Som::trave:
            return trave(sr);
        case Som::gol:
            return gol(sr);
        case Som::torcidaTriste:
            return torcidaTriste(sr);
        case Som::torcidaJogo:
            return torcidaJogo(sr);
    }
    return {};
}

}  // namespace hfc

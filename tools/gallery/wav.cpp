// Every sound as a 16-bit mono WAV file, and the figures that tell a bad one by numbers: peak and RMS level in dBFS,
// the first and last samples, and for the looped bed the jump across its seam against its ordinary sample steps.
#include "gallery/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "art/sounds/sounds.h"

namespace gallery {
namespace {

constexpr int kRate = 44100;  // the rate the game's mixer asks the device for

const char* name(hfc::Som som) {
    switch (som) {
        case hfc::Som::click:
            return "click";
        case hfc::Som::click2:
            return "click2";
        case hfc::Som::tecla:
            return "tecla";
        case hfc::Som::dinheiro:
            return "dinheiro";
        case hfc::Som::apito:
            return "apito";
        case hfc::Som::bola:
            return "bola";
        case hfc::Som::bola_rede:
            return "bola_rede";
        case hfc::Som::trave:
            return "trave";
        case hfc::Som::gol:
            return "gol";
        case hfc::Som::torcidaTriste:
            return "torcidaTriste";
        case hfc::Som::torcidaJogo:
            return "torcidaJogo";
    }
    return "sound";
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool write_wav(const std::string& path, const std::vector<std::int16_t>& pcm) {
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);         // format chunk size
    put(out, 1, 2);          // PCM
    put(out, 1, 2);          // mono
    put(out, kRate, 4);      // samples per second
    put(out, kRate * 2, 4);  // bytes per second
    put(out, 2, 2);          // bytes per frame
    put(out, 16, 2);         // bits per sample
    out.write("data", 4);
    put(out, data, 4);
    for (std::int16_t v : pcm) put(out, static_cast<std::uint16_t>(v), 2);
    return static_cast<bool>(out);
}

double dbfs(double level) { return level > 0 ? 20 * std::log10(level / 32768.0) : -120.0; }

}  // namespace

bool write_sounds(const std::string& dir) {
    const std::filesystem::path folder = std::filesystem::path(dir) / "sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::printf("%-14s %7s %8s %8s %6s %6s %11s\n", "sound", "seconds", "peak dB", "RMS dB", "first", "last",
                "seam/step");
    for (hfc::Som som : hfc::kAllSounds) {
        const std::vector<std::int16_t> pcm = hfc::synthesize(som, kRate);
        const std::string path = (folder / (std::string(name(som)) + ".wav")).string();
        if (pcm.empty() || !write_wav(path, pcm)) {
            std::fprintf(stderr, "heirloom-gallery: cannot write %s\n", path.c_str());
            return false;
        }
        int peak = 0;
        double sum = 0, steps = 0;
        for (std::size_t i = 0; i < pcm.size(); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
            sum += static_cast<double>(pcm[i]) * pcm[i];
            if (i > 0) steps += std::abs(pcm[i] - pcm[i - 1]);
        }
        const double rms = std::sqrt(sum / static_cast<double>(pcm.size()));
        const double mean_step = steps / static_cast<double>(pcm.size() - 1);
        std::printf("%-14s %7.2f %8.1f %8.1f %6d %6d", name(som), static_cast<double>(pcm.size()) / kRate, dbfs(peak),
                    dbfs(rms), pcm.front(), pcm.back());
        if (hfc::loops(som)) std::printf(" %11.2f", std::abs(pcm.front() - pcm.back()) / std::max(mean_step, 1.0));
        std::printf("\n");
    }
    std::printf("in %s\n", folder.string().c_str());
    return true;
}

}  // namespace gallery

// Two fingers on the real window: the first steers the joystick, the second fires the tackle in the defending run
// and charges and releases the kick in the attacking run. The window runs under the display there is, or under an
// Xvfb of its own; without either the test is skipped.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/game.h"
#include "scenes/attacker/attacker_scene.h"
#include "scenes/defender/defender_scene.h"
#include "gamestate/slot_file.h"
#include "gamestate/slot_opening.h"
#include "platform/view_mapping.h"
#include "platform/window.h"

namespace hfc {
namespace {

// An Xvfb started for these tests when no display is set, ended by its own id.
class Tela {
  public:
    Tela() {
        // The sanitizer run leaves the real window to the plain run: the display libraries keep caches it calls leaks.
        if (std::getenv("HFC_SKIP_WINDOW_TEST")) return;
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            pronta_ = true;
            return;
        }
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
        // A display number nobody uses.
        int n = 500 + static_cast<int>(getpid() % 300);
        while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
               std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            n += 1;
        const std::string pid_file = std::filesystem::temp_directory_path() / ("hfc_xvfb_" + std::to_string(n));
        const std::string cmd = "Xvfb :" + std::to_string(n) +
                                " -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & echo $! > " + pid_file;
        if (std::system(cmd.c_str()) != 0) return;
        std::ifstream(pid_file) >> pid_;
        std::filesystem::remove(pid_file);
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(socket)) return;
        setenv("DISPLAY", (":" + std::to_string(n)).c_str(), 1);
        pronta_ = true;
    }
    ~Tela() {
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    [[nodiscard]] bool pronta() const { return pronta_; }

  private:
    pid_t pid_ = 0;
    bool pronta_ = false;
};

// One display for every test here, ended with the program.
Tela& tela() {
    static Tela t;
    return t;
}

// A founded club with a full squad in a folder of its own.
std::string pasta_com_clube() {
    char modelo[] = "/tmp/hfc_touch_XXXXXX";
    std::string dir = mkdtemp(modelo);
    Career c;
    c.valores.nome = "Dedos FC";
    c.valores.pais = 0;
    AtributosJogador j;
    j.Nome = "Teste";
    j.Chute = 12;
    j.Vel = 1;
    j.Range = 80;
    j.Hab = 10;
    j.Def = 10;
    c.habilidades.Gol0 = j;
    for (int k = 0; k < 3; ++k) {
        c.habilidades.Def[static_cast<std::size_t>(k)] = j;
        c.habilidades.Meio[static_cast<std::size_t>(k)] = j;
        c.habilidades.Ata[static_cast<std::size_t>(k)] = j;
    }
    std::ofstream(dir + "/save1.ini") << career_text(c, Settings{}, "", SaveKind::service);
    return dir;
}

// A finger event at a point of the game's view of `vista` units.
void dedo(Uint32 tipo, SDL_FingerID id, Vec2 na_vista, Vec2 vista = {1000, 562}) {
    SDL_Window* janela = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
    int w = 1280, h = 720;
    if (janela) SDL_GetWindowSize(janela, &w, &h);
    const ViewMapping m = ViewMapping::fit(vista, {double(w), double(h)});
    const Vec2 p = m.to_output(na_vista);
    SDL_Event e{};
    e.type = tipo;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(p.x / w);
    e.tfinger.y = static_cast<float>(p.y / h);
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

// The game over a club in a folder of its own, in the real window; skipped without a display or a window.
class SceneTouch : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!tela().pronta()) GTEST_SKIP() << "no display and no Xvfb";
        setenv("SDL_AUDIODRIVER", "none-here", 1);
        dir_ = pasta_com_clube();
        storage_.emplace(dir_);
        game_.emplace(*storage_, [] { return 7; });
        std::string erro;
        janela_ = Window::open(erro);
        if (!janela_) GTEST_SKIP() << erro;
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // Runs the game in the window; `no_quadro` is told every frame's number and world, and says when to stop.
    void rodar(const std::function<bool(int, World&)>& no_quadro) {
        int quadro = 0;
        janela_->run([&](const Input& in) {
            FrameOutput out = game_->step(in);
            if (!no_quadro(++quadro, game_->world()) || quadro > 2000) out.quit = true;
            return out;
        });
    }

  private:
    std::string dir_;
    std::optional<Storage> storage_;
    std::optional<Game> game_;
    std::unique_ptr<Window> janela_;
};

TEST_F(SceneTouch, TwoFingersSteerTheDefenderAndFireTheTackle) {
    double velocidade = 0, rumo = 0;
    int disparos = 0;
    bool carrinho = false, parou = false;
    rodar([&](int q, World& w) {
        if (q == 2) open_slot(w, 1);
        if (q == 4) go_to(w, Room::defesa_zagueiro);
        if (q == 8) dedo(SDL_FINGERDOWN, 11, kJoystickZagueiro + Vec2{50, -50});
        if (q == 20) dedo(SDL_FINGERDOWN, 12, {700, 300});
        if (q == 24) {
            const Zagueiro* z = w.first<Zagueiro>();
            const BotaoCarrinho* b = w.first<BotaoCarrinho>();
            if (!z || !b) return false;
            velocidade = z->speed;
            rumo = z->direction;
            disparos = b->disparos;
            carrinho = z->carrinho;
            dedo(SDL_FINGERUP, 12, {700, 300});
            dedo(SDL_FINGERUP, 11, kJoystickZagueiro + Vec2{50, -50});
        }
        if (q == 30) {
            const ObjJoyVir* joy = w.first<ObjJoyVir>();
            parou = joy && joy->dist == 0;
            return false;
        }
        return true;
    });
    EXPECT_GT(velocidade, 0);
    EXPECT_NEAR(rumo, 45, 1);
    EXPECT_EQ(disparos, 1);
    EXPECT_TRUE(carrinho);
    EXPECT_TRUE(parou);
}

TEST_F(SceneTouch, ASecondFingerHeldAndLiftedKicksInTheAttackingRun) {
    bool chutou = false;
    double rumo = -1, forca = 0, maximo = 0;
    rodar([&](int q, World& w) {
        if (q == 2) open_slot(w, 1);
        if (q == 4) go_to(w, Room::atacante);
        const Vec2 joy = kJoystickAtacante, vista = kVistaAtacante;
        if (q == 8) dedo(SDL_FINGERDOWN, 21, joy + Vec2{0, -40}, vista);
        if (q == 12) dedo(SDL_FINGERDOWN, 22, {700, 200}, vista);
        if (q == 40) dedo(SDL_FINGERUP, 22, {700, 200}, vista);
        if (q == 44) {
            const BolaAtacante* bola = w.first<BolaAtacante>();
            const BotaoChute* botao = w.first<BotaoChute>();
            if (!bola || !botao) return false;
            chutou = bola->parar_chute;
            rumo = bola->direction;
            forca = botao->forca_chute;
            maximo = botao->forca_max;
            dedo(SDL_FINGERUP, 21, joy + Vec2{0, -40}, vista);
            return false;
        }
        return true;
    });
    EXPECT_TRUE(chutou);
    EXPECT_NEAR(rumo, 90, 2);
    EXPECT_GT(maximo, 0);
    EXPECT_DOUBLE_EQ(forca, maximo);
}

}  // namespace
}  // namespace hfc

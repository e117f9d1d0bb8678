// The tutorial drawer of a topic screen: the topic's picture and its chalk text, placed in the camera view.
#pragma once

#include "gamestate/tutorial/topicos.h"
#include "runtime/world.h"

namespace hfc {

// Where the topic's picture stands in the view.
inline constexpr Vec2 kTopicPictureAt{500, 150};

// The picture a topic shows, and its frame in a language; nullptr for the topics without one.
[[nodiscard]] const Picture* topic_picture(Topico topico);
[[nodiscard]] int topic_picture_frame(Topico topico, int idioma);

// The style of a topic's text: white chalk, from its point rightward, its lines centred on the point's height.
[[nodiscard]] TextStyle topic_text_style(const Topic& t, int idioma);

class TutorialDrawer : public Instance {
  public:
    explicit TutorialDrawer(Topico topico);
    void draw(const World& world, DrawList& out) const override;

  private:
    Topico topico_;
};

}  // namespace hfc

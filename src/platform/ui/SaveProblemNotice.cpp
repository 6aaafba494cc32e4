// The "progress can't be saved" line: its canvas, its label and the probe.
#include "platform/ui/SaveProblemNotice.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

namespace ww {
namespace {

constexpr int kFramesBetweenChecks = 60;
constexpr int kOnTop = 10'000;  // above every canvas a scene has
constexpr float kLineHeight = 44;

}  // namespace

SaveProblemNotice& SaveProblemNotice::create(Engine& engine, Probe probe, std::string message) {
  GameObject& root = engine.createObject("SaveProblemNotice");
  root.addComponent<Canvas>().setSortOrder(kOnTop);
  GameObject& line = engine.createObject("Line", &root);
  RectLayout& layout = line.addComponent<RectLayout>();
  // Both anchors lie on the parent's bottom edge and span its width, and the pivot is the line's
  // own bottom centre. In a 1280 by 720 window at scale 1 this gives x 0, y 676, width 1280,
  // height 44.
  layout.setAnchors({0, 1}, {1, 1});
  layout.setPivot({0.5f, 1});
  layout.setSize({0, kLineHeight});
  Text& label = line.addComponent<Text>();
  label.setFontSize(26);
  label.setColor({1.0f, 0.85f, 0.3f, 1});
  label.setBold(true);
  SaveProblemNotice& notice = root.addComponent<SaveProblemNotice>();
  notice.probe_ = std::move(probe);
  notice.message_ = std::move(message);
  notice.label_ = &label;
  // Must come after label_ is set, because refresh() uses it unchecked.
  notice.refresh();
  engine.keepAlive(root);
  return notice;
}

void SaveProblemNotice::update() {
  // The counter starts at 0, so the first update probes at once; after that, every 60th call does.
  if (--framesToNextCheck_ > 0) return;
  framesToNextCheck_ = kFramesBetweenChecks;
  refresh();
}

void SaveProblemNotice::refresh() {
  // An empty probe counts as no problem. Only the presence of the probe's string matters: the
  // player sees message_, and the line clears once the probe returns nothing.
  const bool problem = probe_ && probe_().has_value();
  label_->setText(problem ? message_ : std::string());
}

bool SaveProblemNotice::showing() const { return label_ && !label_->text().empty(); }

}  // namespace ww

// The list of keys, a small panel over the diagram that F1 or ? shows and hides, and that Esc
// or a click anywhere on it puts away. It is made the first time it is shown; hidden, it
// paints nothing and takes no click.
#include <algorithm>

#include "window/key_list.h"
#include "window/tform1.h"

namespace monostabil {

namespace {

// Pale yellow, the colour of desktop tooltips, so the list reads as help laid over the window.
constexpr Rgb kHelpColor{255, 255, 225};
constexpr int kMargin = 8;
constexpr int kColumnGap = 14;
// The rows follow one another line by line, so that the whole list fits over the diagram; the
// title keeps a little room below it.
constexpr int kTitleGap = 2;

}  // namespace

void TForm1::BuildHelpPanel() {
  FontProvider& fonts = *fonts_;
  const auto text_font =
      fonts.Open({"MS Sans Serif", 13, FontWeight::kNormal, FontSlant::kUpright});
  const auto title_font = fonts.Open({"MS Sans Serif", 13, FontWeight::kBold, FontSlant::kUpright});

  auto panel = std::make_unique<TPanel>("HelpPanel");
  panel->SetColor(kHelpColor);
  panel->SetBevelOuter(BevelStyle::kRaised);
  panel->SetBevelWidth(1);
  panel->SetVisible(false);
  // A click on the list puts it away, as the key that showed it does.
  panel->OnClick = [this] { HelpClick(); };
  HelpPanel = Add(std::move(panel));

  auto add_label = [this](std::string caption, const std::shared_ptr<const Font>& font) {
    auto label = std::make_unique<TLabel>("", font);
    label->SetCaption(std::move(caption));
    // A click on the words is a click on the list.
    label->SetPointer(PointerInput::kPassesThrough);
    return HelpPanel->Add(std::move(label));
  };
  const Texts& texts = *texts_;
  TLabel* title = add_label(texts.Get(Msg::kKeyListTitle), title_font);
  std::vector<std::pair<TLabel*, TLabel*>> rows;
  int keys_width = 0;
  int actions_width = 0;
  for (const KeyRow& row : KeyListRows()) {
    rows.emplace_back(add_label(texts.Get(row.keys), title_font),
                      add_label(ActionText(texts, row), text_font));
    keys_width = std::max(keys_width, rows.back().first->Width());
    actions_width = std::max(actions_width, rows.back().second->Width());
  }

  const int row_height = text_font->LineHeight();
  title->SetLeft(kMargin);
  title->SetTop(kMargin);
  int y = kMargin + title->Height() + kTitleGap;
  for (auto& [keys, action] : rows) {
    keys->SetLeft(kMargin);
    keys->SetTop(y);
    action->SetLeft(kMargin + keys_width + kColumnGap);
    action->SetTop(y);
    y += row_height;
  }
  const int width = std::max(title->Width(), keys_width + kColumnGap + actions_width) + 2 * kMargin;
  const int height = y + kMargin;
  // Centred over the diagram; a list wider than the diagram (in a language of longer words)
  // stays inside the window.
  const int left = std::clamp(kDiagramPlace.left + (kDiagramPlace.width - width) / 2, 0,
                              std::max(0, Width() - width));
  HelpPanel->SetBounds(Rect{
      left, kDiagramPlace.top + std::max(0, (kDiagramPlace.height - height) / 2), width, height});
}

void TForm1::HelpClick() {
  if (HelpPanel == nullptr) {
    BuildHelpPanel();
  }
  HelpPanel->SetVisible(!HelpPanel->Visible());
}

}  // namespace monostabil

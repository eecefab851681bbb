// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

// A page's first show puts only its own controls into the window's keyboard order, each page
// in whatever order the pages come forward; a window closing lets its pages go without the
// stack bringing one after another forward.

#include "CaseName.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMemo.h"
#include "TPageControl.h"
#include "TTabSheet.h"
#include "TTreeView.h"
#include "form/FormReader.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"

#include <gtest/gtest.h>
#include <QStackedWidget>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
// Three pages of three controls, the controls of the second page in reverse TabOrder, a tree
// after the pages and an edit: before the pages when `leading`, else after the tree.
class TOrderForm : public TForm {
public:
  explicit TOrderForm(TComponent* owner) : TForm(owner, CreateNew{}) {}
  static const TClass& StaticClass() {
    static const TClass cls = [] {
      TClassBuilder<TOrderForm> builder("TOrderForm", &TForm::StaticClass());
      builder.Creatable().Member("Lead", &TOrderForm::Lead).Member("Pages", &TOrderForm::Pages);
      builder.Member("Tree", &TOrderForm::Tree);
      for (int p = 1; p <= 3; ++p) {
        builder.Member("Sheet" + std::to_string(p), &TOrderForm::sheet);
        for (int k = 1; k <= 3; ++k) {
          const std::string n = std::to_string(p) + std::to_string(k);
          if (k == 2)
            builder.Member("Memo" + n, &TOrderForm::memo);
          else
            builder.Member("Edit" + n, &TOrderForm::edit);
        }
      }
      return builder.Build();
    }();
    return cls;
  }
  [[nodiscard]] const TClass& ClassType() const override { return StaticClass(); }

  TEdit* Lead = nullptr;
  TPageControl* Pages = nullptr;
  TTreeView* Tree = nullptr;
  TTabSheet* sheet = nullptr;
  TMemo* memo = nullptr;
  TEdit* edit = nullptr;
};

std::string OrderDescription(bool leading) {
  std::string text = "Form: TOrderForm {\n  Width = 364\n  Height = 251\n";
  text += std::string("  Lead: TEdit { Left = 0 Top = 0 Width = 40 Height = 21 TabOrder = ") +
          (leading ? "0" : "3") + " }\n";
  text += "  Pages: TPageControl {\n    Left = 0 Top = 30 Width = 356 Height = 180 TabOrder = 1\n";
  for (int p = 1; p <= 3; ++p) {
    text += "    Sheet" + std::to_string(p) + ": TTabSheet {\n      TabVisible = false\n";
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(p) + std::to_string(k);
      const int order = p == 2 ? 3 - k : k - 1;
      text += std::string("      ") + (k == 2 ? "Memo" : "Edit") + n + (k == 2 ? ": TMemo" : ": TEdit") +
              " { Left = " + std::to_string(8 + 40 * k) +
              " Top = 8 Width = 36 Height = 21 TabOrder = " + std::to_string(order) + " }\n";
    }
    text += "    }\n";
  }
  text += "  }\n  Tree: TTreeView { Left = 200 Top = 0 Width = 100 Height = 30 TabOrder = 2 }\n}\n";
  return text;
}

// The keyboard order the form's controls ask for, of those with widgets.
std::vector<QWidget*> AskedTabChain(const TForm& form) {
  std::vector<QWidget*> chain;
  form.CollectTabOrder(chain);
  return chain;
}

// The widgets Tab goes through, round Qt's focus chain, from the first the form asks for on
// (Tab goes round: where the window itself sits in the chain changes nothing).
std::vector<QWidget*> QtTabChain(const TForm& form) {
  QWidget& window = *form.Widget();
  std::vector<QWidget*> chain;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) != 0) chain.push_back(w);
  const std::vector<QWidget*> asked = AskedTabChain(form);
  const auto first = std::find(chain.begin(), chain.end(), asked.empty() ? nullptr : asked.front());
  if (first != chain.end()) std::rotate(chain.begin(), first, chain.end());
  return chain;
}

struct ShowOrder {
  std::string what;
  bool leading;            // an edit before the pages, or the pages first in the window
  std::vector<int> shows;  // page indexes, in the order they come forward
};

class PageTabOrder : public ::testing::TestWithParam<ShowOrder> {};

TEST_P(PageTabOrder, EveryFirstShowKeepsTheWindowsKeyboardOrder) {
  const ShowOrder& c = GetParam();
  TOrderForm form(nullptr);
  kit::form::ReadComponent(form, OrderDescription(c.leading), "TORDERFORM");
  form.Show();
  ASSERT_EQ(QtTabChain(form), AskedTabChain(form));
  for (const int index : c.shows) {
    form.Pages->SetActivePage(form.Pages->Pages(index));
    EXPECT_EQ(QtTabChain(form), AskedTabChain(form)) << "after page " << index;
  }
  EXPECT_EQ(AskedTabChain(form).size(), 11U);  // every control has its widget now
}

INSTANTIATE_TEST_SUITE_P(, PageTabOrder,
                         ::testing::Values(ShowOrder{"pages in order", true, {1, 2}},
                                           ShowOrder{"pages last first", true, {2, 1}},
                                           ShowOrder{"back and forth", true, {2, 0, 1, 2}},
                                           ShowOrder{"pages first in the window, in order", false, {1, 2}},
                                           ShowOrder{"pages first in the window, last first", false, {2, 1}}),
                         CaseName());

// Only the page showing takes updates; a page out of sight takes none, and one leaving the
// page control takes them again.
TEST(PageStack, OnlyTheShowingPageTakesUpdates) {
  TOrderForm form(nullptr);
  kit::form::ReadComponent(form, OrderDescription(true), "TORDERFORM");
  form.Show();
  auto updating = [&form] {
    std::vector<bool> pages;
    for (int i = 0; i < form.Pages->PageCount(); ++i)
      pages.push_back(form.Pages->Pages(i)->Widget()->updatesEnabled());
    return pages;
  };
  EXPECT_EQ(updating(), (std::vector<bool>{true, false, false}));
  form.Pages->SetActivePage(form.Pages->Pages(2));
  EXPECT_EQ(updating(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(form.Pages->Pages(2)->Widget()->isVisible());

  TTabSheet* leaving = form.Pages->Pages(2);
  leaving->SetParent(nullptr);  // the active page leaves: its neighbour comes forward
  EXPECT_TRUE(leaving->Widget()->updatesEnabled());
  EXPECT_EQ(form.Pages->ActivePage(), form.Pages->Pages(1));
  EXPECT_EQ(updating(), (std::vector<bool>{false, true}));
  EXPECT_TRUE(form.Pages->Pages(1)->Widget()->isVisible());
}

// A window closing after every page has shown: its pages leave the stack with at most one
// switch (the page shown leaving last), not one page brought forward after another.
TEST(PageStack, ClosingWindowSwitchesTheStackAtMostOnce) {
  auto form = std::make_unique<TOrderForm>(nullptr);
  kit::form::ReadComponent(*form, OrderDescription(true), "TORDERFORM");
  form->Show();
  for (int i = 0; i < form->Pages->PageCount(); ++i) form->Pages->SetActivePage(form->Pages->Pages(i));
  auto* stack = static_cast<QStackedWidget*>(form->Pages->ClientWidget());
  int switches = 0;
  QObject::connect(stack, &QStackedWidget::currentChanged, [&switches] { ++switches; });
  form.reset();
  EXPECT_LE(switches, 1);
}
}  // namespace

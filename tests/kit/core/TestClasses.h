// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TestClasses: toolkit-free components with a property of every kind, for the reader's and writer's tests.

#include "object/ClassRegistry.h"
#include "object/Exception.h"
#include "object/TClass.h"
#include "object/TClassBuilder.h"
#include "object/TComponent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One namespace, not one per test file: the class registry holds one class of each name.
namespace test_classes {
// Component classes whose tables tell the reader and writer how to get, set and create what a text
// description names. TThing carries the properties, with a TSub held inside it and a list of TItem
// that can nest; TRoot derives from it and adds the members and handlers a description binds to.
// Each table is a static built on the first StaticClass() call and points to its base's table.
// RegisterTestClasses() has to run before a description is read by class name. The counter follows
// TThing objects, TRoot included, so a test can compare it before and after to see whether any
// were left alive.
inline int liveThings = 0;

// One type serves two properties of TThing: Mode holds a single value as an int, Flags a set of
// them in a 32-bit word.
inline const kit::TEnumType& ModeType() {
  static const kit::TEnumType type{"TMode", {"mdOff", "mdOn", "mdAuto"}};
  return type;
}
// Names that may stand for numbers in Size: szLarge gives 100. Both values lie within that
// property's bounds of -5 and 1000.
inline const kit::TIdentMap& SizeConstants() {
  static const kit::TIdentMap map{{{"szSmall", 1}, {"szLarge", 100}}};
  return map;
}

class TSub : public TObject {
public:
  static const TClass& StaticClass() {
    static const TClass cls = TClassBuilder<TSub>("TSub", &TObject::StaticClass())
                                  .Integer("X", &TSub::x, [](TSub& s, int v) { s.x = v; })
                                  .String("Tag", &TSub::tag, [](TSub& s, const std::string& v) { s.tag = v; })
                                  .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  int x = 0;
  std::string tag;
};

class TItem : public TObject {
public:
  static const TClass& StaticClass() {
    // The collection's element type is the class itself, so entries can nest to any depth. The
    // function beside the getter appends an empty item and returns it to be filled in.
    static const TClass cls =
        TClassBuilder<TItem>("TItem", &TObject::StaticClass())
            .String("Text", &TItem::text, [](TItem& i, const std::string& v) { i.text = v; })
            .Collection<TItem>("Items", &TItem::Children,
                               [](TItem& i) -> TItem& { return i.children.emplace_back(); })
            .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  // Declaring the move constructor suppresses the implicit default one, which emplace_back()
  // without arguments needs.
  TItem() = default;
  // A growing vector relocates its items through this. The TObject base is not named in the list,
  // so it is constructed afresh and only the text and children travel. Declaring it also removes
  // the implicit copy constructor.
  TItem(TItem&& other) noexcept : text(std::move(other.text)), children(std::move(other.children)) {}
  // The pointers lead into the vector's own storage, in its order. Appending another child may
  // reallocate that storage and leave them dangling, so fetch the list again after a change.
  std::vector<TItem*> Children() {
    std::vector<TItem*> all;
    for (TItem& c : children) all.push_back(&c);
    return all;
  }
  std::string text;
  std::vector<TItem> children;
};

using TPokeEvent = std::function<void(TObject* Sender)>;

// A component with a property of every kind.
class TThing : public TComponent {
public:
  explicit TThing(TComponent* owner) : TComponent(owner) { ++liveThings; }
  ~TThing() override { --liveThings; }
  static const TClass& StaticClass() {
    // Most properties pair a field with a setter. Sub has only a function returning the object
    // held inside, which is filled in place, and OnPoke is given as the field itself with the name
    // of its event type.
    static const TClass cls =
        TClassBuilder<TThing>("TThing", &TComponent::StaticClass())
            .Creatable()
            .Children(TComponent::StaticClass())
            .Integer(
                "Size", &TThing::size, [](TThing& t, int v) { t.size = v; }, -5, 1000, &SizeConstants())
            .String("Label", &TThing::label, [](TThing& t, const std::string& v) { t.label = v; })
            .Boolean("Enabled", &TThing::enabled, [](TThing& t, bool v) { t.enabled = v; })
            .Enum("Mode", ModeType(), &TThing::mode, [](TThing& t, int v) { t.mode = v; })
            .Set("Flags", ModeType(), &TThing::flags, [](TThing& t, std::uint32_t v) { t.flags = v; })
            .Strings("Notes", &TThing::notes,
                     [](TThing& t, const std::vector<std::string>& v) { t.notes = v; })
            .Reference<TThing>("Link", &TThing::link, [](TThing& t, TThing* v) { t.link = v; })
            .Object<TSub>("Sub", [](TThing& t) -> TSub& { return t.sub; })
            .Collection<TItem>("Items", &TThing::Items,
                               [](TThing& t) -> TItem& { return t.items.emplace_back(); })
            .Event("OnPoke", "TPokeEvent", &TThing::OnPoke)
            .Integer(
                "Fragile", [](const TThing&) { return 0; },
                [](TThing&, int v) {
                  // Lets a test see an error raised by a setter: -1 throws, while 0 and above are
                  // accepted and dropped, the getter giving 0 whatever was set.
                  if (v < 0) throw Exception("cannot be negative");
                })
            .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  // Only the pointer is kept; the parent holds no list of its children here. Null clears it.
  void SetParentComponent(TComponent* parent) override { parentComponent = parent; }
  TComponent* GetParentComponent() const override { return parentComponent; }
  // As with TItem::Children(), the pointers hold only until the next item is appended.
  std::vector<TItem*> Items() {
    std::vector<TItem*> all;
    for (TItem& i : items) all.push_back(&i);
    return all;
  }
  // Leaves a mark, so a test can see whether the call came.
  void Loaded() override { loaded = true; }

  int size = 0;
  std::string label;
  bool enabled = false;
  int mode = 0;
  std::uint32_t flags = 0;
  std::vector<std::string> notes;
  // Not owned: the destructor leaves the linked object alone.
  TThing* link = nullptr;
  TSub sub;
  std::vector<TItem> items;
  // Empty until a handler is assigned; calling an empty std::function throws
  // std::bad_function_call.
  TPokeEvent OnPoke;
  TComponent* parentComponent = nullptr;
  bool loaded = false;
};

// A component that takes no children.
class TLeaf : public TComponent {
public:
  explicit TLeaf(TComponent* owner) : TComponent(owner) {}
  static const TClass& StaticClass() {
    static const TClass cls =
        TClassBuilder<TLeaf>("TLeaf", &TComponent::StaticClass()).Creatable().NoChildren().Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
};

// A component class that cannot be created from a description.
class TAbstractThing : public TComponent {
public:
  static const TClass& StaticClass() {
    // Creatable() is left out, yet the class is registered, so its name can be looked up although
    // it offers no creation.
    static const TClass cls =
        TClassBuilder<TAbstractThing>("TAbstractThing", &TComponent::StaticClass()).Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
};

// The root, like a form: published members and handlers.
class TRoot : public TThing {
public:
  explicit TRoot(TComponent* owner) : TThing(owner) {}
  static const TClass& StaticClass() {
    // The member names match the object names in kMinimal. The properties of TThing come through
    // the base table, and there is no Creatable() call.
    static const TClass cls = TClassBuilder<TRoot>("TRoot", &TThing::StaticClass())
                                  .Member("Thing1", &TRoot::Thing1)
                                  .Member("Thing2", &TRoot::Thing2)
                                  .Member("Leaf1", &TRoot::Leaf1)
                                  .Handler("Poke", &TRoot::Poke)
                                  .Handler("Other", &TRoot::Other)
                                  .Build();
    return cls;
  }
  const TClass& ClassType() const override { return StaticClass(); }
  // Keeps the sender, so a test can tell that the event reached this root and from which object.
  void Poke(TObject* sender) { pokedBy = sender; }
  // The extra int makes its signature differ from TPokeEvent, which takes the sender alone, so
  // this handler does not fit OnPoke.
  void Other(TObject*, int) {}

  TThing* Thing1 = nullptr;
  TThing* Thing2 = nullptr;
  TLeaf* Leaf1 = nullptr;
  TObject* pokedBy = nullptr;
};

// Makes the classes a description may name known to the reader, and TRoot, the root, for the
// checks that look a root's class up. The test programs call it once, before any test runs.
inline void RegisterTestClasses() {
  // TItem is not registered: its objects come from the function given to the collection, not from
  // a class name.
  kit::RegisterClass(TRoot::StaticClass());
  kit::RegisterClass(TThing::StaticClass());
  kit::RegisterClass(TLeaf::StaticClass());
  kit::RegisterClass(TSub::StaticClass());
  kit::RegisterClass(TAbstractThing::StaticClass());
}

// The smallest description that binds every member.
inline const char* const kMinimal = R"(Root1: TRoot {
  Thing1: TThing {}
  Thing2: TThing {}
  Leaf1: TLeaf {}
}
)";
}  // namespace test_classes

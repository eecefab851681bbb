// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// TObject: root of the class hierarchy; every object can name its class at run time.

class TClass;

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  TObject(TObject&&) = delete;
  TObject& operator=(TObject&&) = delete;
  virtual ~TObject() = default;

  static const TClass& StaticClass();
  [[nodiscard]] virtual const TClass& ClassType() const { return StaticClass(); }
  [[nodiscard]] bool InheritsFrom(const TClass& cls) const;
};

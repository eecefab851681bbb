// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// ObjectListener: told by the parser of each object as soon as its properties are read.

namespace kit::form {

struct ObjectNode;

class ObjectListener {
public:
  // `node`'s header and properties are final; its children are yet to come. `parent` is null
  // for the root, whose `depth` is 1. The node and its ancestors stay where they are only
  // until the call returns (a node moves with its parent's children as they grow), so neither
  // may be kept; what their vectors hold stays where it is.
  virtual void PropertiesRead(ObjectNode& node, const ObjectNode* parent, int depth) = 0;

  virtual ~ObjectListener() = default;

protected:
  ObjectListener() = default;
  ObjectListener(const ObjectListener&) = default;
  ObjectListener(ObjectListener&&) = default;
  ObjectListener& operator=(const ObjectListener&) = default;
  ObjectListener& operator=(ObjectListener&&) = default;
};

}  // namespace kit::form

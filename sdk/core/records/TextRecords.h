#pragma once

#include <vector>

#include "sdk/core/Record.h"

namespace brenzo {

// How the value of a server-driven text entry is to be read.
enum class ObjectVariableType { DEFAULT, INT, FLOAT, DOUBLE, STRING, STRING_URL_IMAGE, STRING_URL_VIDEO, BOOL, ARRAY };

// One server-driven text, picture address, number or flag.
struct DynamicJsonKeyValue {
  QString Key;
  UntypedValue Value;
  // Where it is used, a list of MetadataObjects.
  UntypedValue MetaData;
  ObjectVariableType type{};

  BRENZO_FIELDS(Key, Value, MetaData, type)
};

// One section of the server-driven texts.
struct DynamicJsonRootObject {
  QString Type;
  QString SubType;
  std::vector<DynamicJsonKeyValue> Data;

  BRENZO_FIELDS(Type, SubType, Data)
};

// One entry of a text's metadata.
struct MetadataObjects {
  QString Key;
  QString Value;
  QString Color;

  BRENZO_FIELDS(Key, Value, Color)
};

// A metadata list in a wrapper object.
struct RootMetaDataObjects {
  std::vector<MetadataObjects> metadataObjects;

  BRENZO_FIELDS(metadataObjects)
};

}  // namespace brenzo

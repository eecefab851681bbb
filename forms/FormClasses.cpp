#include "FormClasses.h"

#include "object/ClassRegistry.h"
#include "Unit1.h"

void RegisterFormClasses() { kit::RegisterClass(TForm1::StaticClass()); }

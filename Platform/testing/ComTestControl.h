#pragma once
// Test control of the COM stand-in. Only tests include this.

namespace ComTestControl {

// Objects made by CoCreateInstance that are not released yet.
int liveObjects();

} // namespace ComTestControl

#pragma once
// What every test program sets up before its tests run: the offscreen Qt
// platform, the folders of the source and build trees (BRELT_SOURCE_DIR,
// BRELT_BINARY_DIR) and no session bus, also for the programs tests start;
// and windows without OpenGL. Called before the application is made.

void prepareTestEnvironment();

#pragma once
// The compiled-in images and fonts at ":/InstallerStyle/Resources/".

// Makes the resource set available; safe to call more than once.
void registerStyleResources();

// Maps the Windows font families the font roles ask for ("Segoe UI",
// "Tahoma", "Mangal") to installed free families; safe to call more than once.
void registerFontSubstitutes();

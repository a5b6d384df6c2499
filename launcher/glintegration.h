#pragma once

// Turns Qt's X11 OpenGL integration off (QT_XCB_GL_INTEGRATION=none) unless the person running the
// program has set the variable, to any value. Nothing here draws with OpenGL, and setting it up costs
// start-up time and memory. Call before the application object exists; does nothing on Windows.
void turnOffUnchosenGlIntegration();

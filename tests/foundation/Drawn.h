#pragma once

#include <support/Capture.h>

#include <OrvelFramework/DC.h>

/// What a function draws on white.
inline Support::Picture Drawn(int nWidth, int nHeight, const std::function<void(CDC&)>& draw)
{
    return Support::Picture::Drawn(nWidth, nHeight, [&](HDC hDC) { draw(*CDC::FromHandle(hDC)); });
}

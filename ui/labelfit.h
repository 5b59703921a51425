// SPDX-License-Identifier: MIT
// Sizing a wrapped label so that no grid can cut its text.
#pragma once

class QLabel;

// A wrapped label takes at most `lines` lines: it gets the narrowest width at
// which its text does (no wider than its maximum), and the height of its text
// at that width. Fixed whatever the grid does later, so a page that is not
// shown (and so not laid out) holds the same minimum as one that is. Run again
// after each change of text or font.
void fitWrappedLabel(QLabel *label, int lines);

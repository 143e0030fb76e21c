// The lint every adapter's move tables pass: each move lies within its host and library records,
// no two moves of one direction write the same bytes, and each move's widths suit its kind, and
// merging adjacent copies changes no byte in either direction.
#pragma once

#include <string>
#include <vector>

#include "contract/engine/config_engine.h"
#include "contract/engine/field_moves.h"

// One line per fault found; empty when the table is sound.
std::vector<std::string> lintMoveTable(const MoveTable& table);

// Every row's moves pass the lint, and no host command has two rows.
std::vector<std::string> lintConfigCommands(const ConfigCommands& commands);

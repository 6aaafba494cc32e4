// The game's command line from the page's address, shared by the game's page
// and the benchmark page: ?scene=City&seed=7&headless is --scene City --seed 7
// --headless. Only option names of lower-case letters, digits and dashes
// pass, and they go to the game's own option parser.
"use strict";

function commandLineFromAddress(search) {
  const args = [];
  for (const [name, value] of new URLSearchParams(search)) {
    if (!/^[a-z][a-z0-9-]*$/.test(name)) continue;
    args.push("--" + name);
    if (value !== "") args.push(value);
  }
  return args;
}

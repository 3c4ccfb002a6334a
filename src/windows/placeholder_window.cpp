// The game's windows live in this folder.
namespace yamagara {}

namespace yamagara {}

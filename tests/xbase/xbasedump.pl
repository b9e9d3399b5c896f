#!/usr/bin/perl
# Reads or writes a table with Debian's XBase module, so that the tests can
# compare our tables with an independent reader and writer.
#
#   xbasedump.pl read FILE.DBF
#     version=0xNN records=N
#     NAME:T:LEN:DEC,...
#     one line per record: deleted flag (0/1), then each value as hex bytes,
#     tab separated; "-" for an undefined value
#
#   xbasedump.pl write FILE.DBF  (reads the same layout from stdin, with the
#     first line "memo=fpt|dbt|none" instead of the version line)
use strict;
use warnings;
use XBase;

sub hexOf { my $v = shift; return defined $v ? unpack('H*', "$v") : '-'; }
sub fromHex { my $h = shift; return $h eq '-' ? undef : pack('H*', $h); }

my ($mode, $file) = @ARGV;
binmode STDOUT;
binmode STDIN;

if ($mode eq 'read') {
    my $table = XBase->new($file) or die XBase->errstr;
    my @names = $table->field_names;
    my @types = $table->field_types;
    my @lengths = $table->field_lengths;
    my @decimals = $table->field_decimals;
    printf "version=0x%02x records=%d\n", $table->version, $table->last_record + 1;
    print join(',', map { "$names[$_]:$types[$_]:$lengths[$_]:$decimals[$_]" } 0 .. $#names), "\n";
    for my $i (0 .. $table->last_record) {
        my ($deleted, @values) = $table->get_record($i);
        print join("\t", $deleted ? 1 : 0, map { hexOf($_) } @values), "\n";
    }
    $table->close;
} elsif ($mode eq 'write') {
    my ($memo) = (<STDIN> =~ /^memo=(\w+)/);
    my $layout = <STDIN>;
    chomp $layout;
    my (@names, @types, @lengths, @decimals);
    for my $field (split /,/, $layout) {
        my ($n, $t, $l, $d) = split /:/, $field;
        push @names, $n; push @types, $t; push @lengths, $l; push @decimals, $d;
    }
    my %options = (name => $file, field_names => \@names, field_types => \@types,
                   field_lengths => \@lengths, field_decimals => \@decimals);
    if ($memo eq 'fpt') {
        (my $fpt = $file) =~ s/\.dbf$/.fpt/i;
        $options{memofile} = $fpt;
    }
    my $table = XBase->create(%options) or die XBase->errstr;
    my $i = 0;
    while (my $line = <STDIN>) {
        chomp $line;
        next if $line eq '';
        my ($deleted, @values) = split /\t/, $line;
        $table->set_record($i, map { fromHex($_) } @values) or die $table->errstr;
        $table->delete_record($i) if $deleted;
        $i++;
    }
    $table->close;
} else {
    die "usage: $0 read|write FILE.DBF\n";
}
